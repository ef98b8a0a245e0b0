/*
 * Gives the smiley enum and the reminder record the text names by which the engine's registry
 * knows them.
 */
#include "game/services/NotifParam.h"

#include "engine/data/Registry.h"

namespace game {

// A new smiley needs a name here and an emoji at its own index in kSimlieEmoji; Snake, for one, is
// 6 and reads entry 6.
BS_REGISTER_ENUM(Simlies, {{"smilie", Simlies::smilie},
                           {"WOW", Simlies::WOW},
                           {"ThumbsUp", Simlies::ThumbsUp},
                           {"Car", Simlies::Car},
                           {"Robot", Simlies::Robot},
                           {"Medal", Simlies::Medal},
                           {"Snake", Simlies::Snake},
                           {"Bee", Simlies::Bee},
                           {"Bike", Simlies::Bike},
                           {"Gun", Simlies::Gun},
                           {"AirPlane", Simlies::AirPlane},
                           {"Heart", Simlies::Heart},
                           {"GiftBox", Simlies::GiftBox}});

BS_REGISTER_RECORD(NotifParam) {
  // The string is the field's name in data, separate from the C++ member it points to.
  r.Field("smily", &NotifParam::smily)
      .Field("hours", &NotifParam::hours)
      .Field("titleTxt", &NotifParam::titleTxt)
      .Field("notificationTxt", &NotifParam::notificationTxt);
}

}  // namespace game
