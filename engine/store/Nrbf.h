// The published MS-NRBF binary serialisation format, for the one shape of record the game
// persists: a class whose members are all 32-bit signed integers.
//
// The writer emits: the serialisation header (root id 1, header id -1, version 1.0), one
// library record (id 2), a class-with-members-and-types record (object id 1) with every member
// typed as primitive Int32, the values in member order, and the message end.
//
// The reader accepts any conforming stream of that shape: any library name and id, any number
// of library records before the class, the members in any order, and also the form without
// type information (class-with-members, each value as a typed primitive record). It rejects
// everything else with an error that names the byte offset. It never reads past the end and
// runs in time linear in the input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bs::nrbf {

struct Int32Member {
  std::string name;
  int32_t value = 0;
};

std::string WriteInt32Class(std::string_view libraryName, std::string_view className,
                            const std::vector<Int32Member>& members);

// Reads a stream whose root object is of class `className` and has exactly the Int32 members
// `memberNames` (each once, in any order). `values` receives them in the order of
// `memberNames`.
bool ReadInt32Class(std::string_view bytes, std::string_view className,
                    const std::vector<std::string_view>& memberNames, std::vector<int32_t>& values,
                    std::string& error);

}  // namespace bs::nrbf
