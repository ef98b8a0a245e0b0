// The rendered game-play frame against a minimal GLES3 program drawing the same frame: the
// draw list of the game's frame (every surface with its mesh, placement and colour, the sun's
// shadow map, the sky and the controls' overlay) is recorded once and replayed by a plain
// program of its own on its own window, with instanced draws per mesh and the same one-tap
// shadow and fog, every buffer uploaded ahead. Both read each frame back, so the figures hold
// all of the driver's work. 1280x720, Mesa's software renderer on two threads (set here), the
// game at Medium (the replay's own look: the full-size view, one-tap shadows); the game at every
// other tier is shown beside it. Alternating blocks, medians of wall time and of the process's
// CPU time per frame (steadier than wall time on a loaded machine).
//   build/release/bench/bench_render_ratio [BLOCKS]
// The last line is the figure.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/ProcessRun.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"

namespace {

using Clock = std::chrono::steady_clock;
// Shared by the engine's window, the replay's window, its viewport and its read-back buffer. The
// overlay vertex shader has half of each written in as 640 and 360, so a change here needs one
// there too.
constexpr int kW = 1280, kH = 720;

// The matrix attribute takes locations 4 to 7, one per column, and the colour takes 8; DrawBatch
// sets up exactly these. World position goes on for fog, and the light-space position for the
// shadow lookup.
const char* kVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform mat4 uLight;
out vec3 vN; out vec4 vL; out vec3 vW; flat out vec4 vC;
void main() {
  vec4 w = iModel * vec4(aPos, 1.0);
  vW = w.xyz; vN = mat3(iModel) * aNormal; vC = iColor; vL = uLight * w;
  gl_Position = uViewProj * w;
})";
// Points outside the light's box count as lit, and a full shadow still leaves a fifth of the sun
// (mix gives 0.2). The 0.002 taken off the depth keeps a surface from shadowing itself. Fog is
// linear by distance: with 50 to 300, a point 175 away is half fog.
const char* kFs = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vN; in vec4 vL; in vec3 vW; flat in vec4 vC;
uniform sampler2DShadow uShadow;
uniform vec3 uSun; uniform vec3 uAmbient; uniform vec3 uCam; uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 o;
void main() {
  vec3 n = normalize(vN);
  if (!gl_FrontFacing) n = -n;
  float ndl = max(dot(n, uSun), 0.0);
  vec3 p = vL.xyz / vL.w * 0.5 + 0.5;
  float sh = (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) ? 1.0
           : texture(uShadow, vec3(p.xy, p.z - 0.002));
  vec3 c = vC.rgb * (uAmbient + ndl * mix(1.0, sh, 0.8));
  float d = length(vW - uCam);
  o = vec4(mix(c, uFogColor, clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0)), vC.a);
})";
// Uses the same locations 0 and 4 as the lit shader, so DrawBatch serves both passes; the normal
// and colour arrays it also enables are simply not read.
const char* kDepthVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * iModel * vec4(aPos, 1.0); })";
const char* kDepthFs = R"(#version 300 es
precision mediump float;
void main() {})";
// One triangle covering the screen, made from the vertex number alone: 0, 1 and 2 give (-1,-1),
// (3,-1) and (-1,3). Its depth is 1, the far plane, so it shows only where no surface was drawn.
const char* kSkyVs = R"(#version 300 es
out float vY;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vY = p.y; gl_Position = vec4(p, 1.0, 1.0);
})";
// The gradient runs from mid-screen to the top; the clamp gives the lower half the plain horizon
// colour.
const char* kSkyFs = R"(#version 300 es
precision mediump float;
in float vY; uniform vec3 uTop; uniform vec3 uHorizon; out vec4 o;
void main() { o = vec4(mix(uHorizon, uTop, clamp(vY, 0.0, 1.0)), 1.0); })";
// Overlay positions are in pixels from the top left: (0, 0) maps to clip (-1, 1) and (1280, 720)
// to (1, -1).
const char* k2DVs = R"(#version 300 es
layout(location = 0) in vec2 aPos; layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv; out vec4 vColor;
void main() {
  vUv = aUv; vColor = aColor;
  gl_Position = vec4(aPos.x / 640.0 - 1.0, 1.0 - aPos.y / 360.0, 0.0, 1.0);
})";
const char* k2DFs = R"(#version 300 es
precision mediump float;
in vec2 vUv; in vec4 vColor; uniform sampler2D uTex; out vec4 o;
void main() { o = vColor * texture(uTex, vUv); })";

// Needs a current GL context. Compile results are not read one by one: a shader that fails to
// compile makes the link fail, and that is what gets reported. The program name is returned either
// way.
GLuint Program(const char* vs, const char* fs) {
  auto sh = [](GLenum t, const char* src) {
    GLuint s = glCreateShader(t);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
  };
  GLuint p = glCreateProgram();
  glAttachShader(p, sh(GL_VERTEX_SHADER, vs));
  glAttachShader(p, sh(GL_FRAGMENT_SHADER, fs));
  glLinkProgram(p);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) std::fprintf(stderr, "bench_render_ratio: a replay shader does not link\n");
  return p;
}

// The game's frame as data.
struct Recorded {
  // Each vertex is six floats in a row, 24 bytes, which is the stride the replay's attribute
  // pointers use.
  struct MeshData {
    std::vector<float> verts;  // position, normal
    std::vector<uint32_t> indices;
  };
  // Uploaded as raw bytes, so the layout matters: the matrix fills bytes 0 to 63, the colour 64 to
  // 79, 80 in all.
  struct Instance {
    float model[16];
    float color[4];
  };
  // Surfaces that share both a mesh and a caster flag, drawn by one instanced call. A mesh used
  // with and without shadow casting gets two batches, because the shadow pass takes or skips a
  // batch whole.
  struct Batch {
    int mesh;
    bool caster;
    std::vector<Instance> instances;
  };
  // One 2D draw list: a shared vertex array and the ranges of it to draw, in order, each with an
  // index into textures, or -1 for none.
  struct Overlay {
    std::vector<bs::Vertex2D> vertices;
    struct Part {
      int texture;
      size_t first, count;
    };
    std::vector<Part> parts;
  };
  std::vector<MeshData> meshes;
  std::vector<Batch> batches;
  // Holds shared ownership rather than copying pixels, so the images are still there when the
  // replay uploads them.
  std::vector<std::shared_ptr<bs::Texture2D>> textures;
  std::vector<Overlay> overlays;
  bs::Matrix4x4 viewProj, lightViewProj;
  bs::Vector3 sun, cam;
  bs::Color ambient, fogColor, skyTop, skyHorizon;
  float fogStart = 50, fogEnd = 300;
  int surfaces = 0;
};

// Reads the live scene, so it must run after the engine has stepped a frame. Geometry, matrices
// and colours are copied out, which lets the game go on stepping without changing what the replay
// draws.
Recorded Record() {
  Recorded r;
  // The game's view: the main camera, or the first full-screen one (the chase camera).
  bs::Camera* cam = bs::Camera::main();
  // The loop changes nothing when a main camera exists; otherwise the first camera that passes
  // wins, since later ones find cam set.
  for (bs::Camera* c : bs::Camera::allCameras())
    if (!cam && c->rect.width >= 1 && c->rect.height >= 1) cam = c;
  // Last resort when no camera fills the screen; the scene must hold at least one camera.
  if (!cam) cam = bs::Camera::allCameras().front();
  r.viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
  r.cam = cam->transform()->position();
  bs::Light* sun = bs::Light::Sun();
  // Points towards the sun, as the lit shader's dot product with the normal expects. Without a sun
  // it is straight up.
  r.sun = sun ? -sun->direction() : bs::Vector3{0, 1, 0};
  // A light box like the game's: the shadow distance around a point ahead of the camera.
  float radius = sun ? std::max(1.0f, sun->shadowDistance * 0.5f) : 30.0f;
  // A shadow distance of 80 gives a radius of 40: a box 80 wide, centred 40 ahead of the camera.
  bs::Vector3 centre = r.cam + cam->transform()->forward() * radius;
  bs::Quaternion rot = bs::Quaternion::LookRotation(-r.sun, bs::Vector3::up());
  // Turns the light's forward axis into the negative z that a GL-style projection looks along. The
  // depth range then starts four radii back towards the sun, so casters well outside the view
  // still reach the map, and ends two radii beyond the centre.
  bs::Matrix4x4 flip;
  flip.m[2][2] = -1;
  r.lightViewProj =
      bs::Matrix4x4::Ortho(-radius, radius, -radius, radius, -4 * radius, 2 * radius) * flip *
      bs::Matrix4x4::TRS(centre, rot, bs::Vector3::one()).inverse();
  r.ambient = bs::RenderSettings::ambientLight;
  r.fogColor = bs::RenderSettings::fogColor;
  r.fogStart = bs::RenderSettings::fogStartDistance;
  r.fogEnd = bs::RenderSettings::fogEndDistance;
  // Without a sky material both colours keep the values they were constructed with.
  if (auto sky = bs::RenderSettings::skybox) {
    r.skyTop = sky->skyTop;
    r.skyHorizon = sky->skyHorizon;
  }
  // Meshes are told apart by address, so a mesh shared by many renderers is copied and uploaded
  // once.
  std::map<const bs::Mesh*, int> meshIndex;
  std::map<std::pair<int, bool>, int> batchIndex;
  for (bs::Renderer* rd : bs::Renderer::Enabled()) {
    auto* mr = dynamic_cast<bs::MeshRenderer*>(rd);
    // The camera's layer filter: layer 5 tests bit value 32 of the mask. The & 31 keeps the shift
    // within the width of an int.
    if (!mr || !rd->isActiveAndEnabled() ||
        !(cam->cullingMask & (1 << (rd->gameObject()->layer() & 31))))
      continue;
    bs::Mesh* mesh = mr->mesh();
    auto mat = rd->sharedMaterial();
    // Sky-material surfaces are left out because the replay draws its own sky.
    if (!mesh || mesh->indices.empty() || (mat && mat->isSkybox())) continue;
    // The next free index is offered, but emplace keeps the old entry when the mesh is already
    // known; fresh says which happened.
    auto [it, fresh] = meshIndex.emplace(mesh, static_cast<int>(r.meshes.size()));
    if (fresh) {
      Recorded::MeshData d;
      for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        bs::Vector3 p = mesh->vertices[i];
        // A vertex without a normal gets one pointing up, so the interleaved array stays six
        // floats per vertex.
        bs::Vector3 n = i < mesh->normals.size() ? mesh->normals[i] : bs::Vector3{0, 1, 0};
        d.verts.insert(d.verts.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
      }
      // An index past the last vertex becomes 0, which keeps the draw inside the uploaded vertex
      // buffer.
      for (uint32_t i : mesh->indices) d.indices.push_back(i < mesh->vertices.size() ? i : 0);
      r.meshes.push_back(std::move(d));
    }
    auto key = std::make_pair(it->second, rd->castShadows);
    auto [bt, bfresh] = batchIndex.emplace(key, static_cast<int>(r.batches.size()));
    if (bfresh) r.batches.push_back({it->second, rd->castShadows, {}});
    Recorded::Instance in;
    std::memcpy(in.model, rd->transform()->localToWorldMatrix().data(), sizeof in.model);
    bs::Color c = mat ? mat->color : bs::Color::white();
    in.color[0] = c.r, in.color[1] = c.g, in.color[2] = c.b, in.color[3] = c.a;
    r.batches[static_cast<size_t>(bt->second)].instances.push_back(in);
    ++r.surfaces;
  }
  std::map<const bs::Texture2D*, int> texIndex;
  for (bs::DrawList2D* list : bs::Overlay2D::Lists()) {
    Recorded::Overlay o;
    o.vertices = list->vertices;
    for (const auto& b : list->batches) {
      // Stays -1 for an untextured batch, which the replay draws with its white texture.
      int t = -1;
      if (b.texture) {
        auto [ti, tf] = texIndex.emplace(b.texture.get(), static_cast<int>(r.textures.size()));
        if (tf) r.textures.push_back(b.texture);
        t = ti->second;
      }
      o.parts.push_back({t, b.first, b.count});
    }
    r.overlays.push_back(std::move(o));
  }
  return r;
}

// The minimal program: its own window and context, everything uploaded once.
struct Replay {
  SDL_Window* window = nullptr;
  SDL_GLContext ctx = nullptr;
  GLuint lit = 0, depth = 0, sky = 0, flat = 0, shadowTex = 0, shadowFbo = 0, white = 0;
  GLuint instVbo = 0, vbo2D = 0, vao2D = 0, skyVao = 0;
  struct Gpu {
    GLuint vao, vbo, ibo;
    GLsizei count;
  };
  std::vector<Gpu> meshes;
  std::vector<GLuint> textures;
  // Runs parallel to r.batches: batches of 3, 5 and 2 instances start at 0, 3 and 8.
  std::vector<size_t> firstInstance;
  // A reference, not a copy, so the recording must outlive the replay; Frame reads its matrices,
  // batches and overlays each time.
  const Recorded& r;
  // 3,686,400 bytes of RGBA, allocated once so that no frame pays for it.
  std::vector<uint8_t> pixels = std::vector<uint8_t>(static_cast<size_t>(kW) * kH * 4);

  // Returns early when the window or context cannot be made, leaving ok() false; Frame may only be
  // called when ok() is true.
  explicit Replay(const Recorded& rec) : r(rec) {
    window = SDL_CreateWindow("replay", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ctx = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!ctx) return;
    SDL_GL_MakeCurrent(window, ctx);
    // No waiting for the display's refresh, which would otherwise end up in the frame times.
    SDL_GL_SetSwapInterval(0);
    lit = Program(kVs, kFs);
    depth = Program(kDepthVs, kDepthFs);
    sky = Program(kSkyVs, kSkyFs);
    flat = Program(k2DVs, k2DFs);
    glGenTextures(1, &shadowTex);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1024, 1024, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Neither texture level beyond 0 nor mipmaps exist, so the default mipmapped minifying filter
    // would leave the texture incomplete. The compare mode is what a sampler2DShadow lookup
    // requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
    // The framebuffer has only a depth attachment, so colour output is switched off.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Instances of every batch in one buffer, laid out once.
    std::vector<Recorded::Instance> all;
    for (const auto& b : r.batches) {
      firstInstance.push_back(all.size());
      all.insert(all.end(), b.instances.begin(), b.instances.end());
    }
    glGenBuffers(1, &instVbo);
    glBindBuffer(GL_ARRAY_BUFFER, instVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Recorded::Instance)),
                 all.data(), GL_STATIC_DRAW);
    for (const auto& m : r.meshes) {
      Gpu g{};
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.verts.size() * 4), m.verts.data(),
                   GL_STATIC_DRAW);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
      // The index buffer binding is stored in the vertex array object, so it is made while g.vao
      // is bound, and that object is unbound before anything else could replace it.
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * 4),
                   m.indices.data(), GL_STATIC_DRAW);
      // Rounded down to whole triangles: 100 indices draw 99.
      g.count = static_cast<GLsizei>(m.indices.size() - m.indices.size() % 3);
      meshes.push_back(g);
    }
    glBindVertexArray(0);
    // A single white texel, so the overlay shader's multiplication leaves an untextured part in
    // its plain vertex colour.
    const uint8_t w[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const auto& t : r.textures) {
      GLuint id = 0;
      glGenTextures(1, &id);
      glBindTexture(GL_TEXTURE_2D, id);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   t->rgba.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      textures.push_back(id);
    }
    glGenVertexArrays(1, &vao2D);
    glGenBuffers(1, &vbo2D);
    glBindVertexArray(vao2D);
    // The pointers below capture the buffer bound here: position at byte 0, texture coordinates at
    // 8 and colour at 16 of a 32-byte vertex. Frame refills the same buffer object, so they stay
    // valid.
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 32, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(16));
    // Has no arrays enabled, since the sky's vertices come from gl_VertexID.
    glGenVertexArrays(1, &skyVao);
    glBindVertexArray(0);
  }
  bool ok() const { return ctx != nullptr; }

  // Serves the shadow and lit passes. GLES 3.0 has no first-instance argument for instanced draws,
  // so the attributes are pointed at the batch's slice of the shared buffer instead. A batch
  // starting at instance 3 has its matrix columns at bytes 240, 256, 272 and 288, and its colour
  // at 304.
  void DrawBatch(size_t i) {
    const Gpu& g = meshes[static_cast<size_t>(r.batches[i].mesh)];
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instVbo);
    const GLsizei stride = sizeof(Recorded::Instance);
    size_t base = firstInstance[i] * sizeof(Recorded::Instance);
    for (int c = 0; c < 4; ++c) {
      glEnableVertexAttribArray(4 + c);
      glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + c * 16));
      // Advances the attribute once per instance rather than once per vertex.
      glVertexAttribDivisor(4 + c, 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 64));
    glVertexAttribDivisor(8, 1);
    glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(r.batches[i].instances.size()));
  }

  // Shadow map, surfaces, sky, overlay, then read-back. The order matters: the lit pass samples
  // the map, the sky relies on the surfaces' depth, and the overlay blends over both.
  void Frame() {
    // The game draws through a different context in the same thread, so this one is made current
    // for each frame.
    SDL_GL_MakeCurrent(window, ctx);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, 1024, 1024);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writing must be on before the depth is cleared.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glUseProgram(depth);
    glUniformMatrix4fv(glGetUniformLocation(depth, "uViewProj"), 1, GL_FALSE,
                       r.lightViewProj.data());
    for (size_t i = 0; i < r.batches.size(); ++i)
      if (r.batches[i].caster) DrawBatch(i);
    glCullFace(GL_BACK);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kW, kH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(lit);
    auto L = [&](const char* n) { return glGetUniformLocation(lit, n); };
    glUniformMatrix4fv(L("uViewProj"), 1, GL_FALSE, r.viewProj.data());
    glUniformMatrix4fv(L("uLight"), 1, GL_FALSE, r.lightViewProj.data());
    glUniform3f(L("uSun"), r.sun.x, r.sun.y, r.sun.z);
    glUniform3f(L("uAmbient"), r.ambient.r, r.ambient.g, r.ambient.b);
    glUniform3f(L("uCam"), r.cam.x, r.cam.y, r.cam.z);
    glUniform3f(L("uFogColor"), r.fogColor.r, r.fogColor.g, r.fogColor.b);
    glUniform2f(L("uFog"), r.fogStart, r.fogEnd);
    glUniform1i(L("uShadow"), 1);
    // The shadow map sits on unit 1 to match uShadow. Unit 0 is made active again for the
    // overlay's textures, whose sampler is never set and so reads the default unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glActiveTexture(GL_TEXTURE0);
    glFrontFace(GL_CW);
    for (size_t i = 0; i < r.batches.size(); ++i) DrawBatch(i);
    // The sky's depth equals the cleared value of 1, which the default GL_LESS would reject.
    // Drawing it after the surfaces means only uncovered pixels are shaded.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glUseProgram(sky);
    glUniform3f(glGetUniformLocation(sky, "uTop"), r.skyTop.r, r.skyTop.g, r.skyTop.b);
    glUniform3f(glGetUniformLocation(sky, "uHorizon"), r.skyHorizon.r, r.skyHorizon.g,
                r.skyHorizon.b);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(flat);
    glBindVertexArray(vao2D);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D);
    // Lists and parts are drawn in recorded order, because with blending and no depth test later
    // ones lie on top. This is the one upload made per frame.
    for (const auto& o : r.overlays) {
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(o.vertices.size() * 32),
                   o.vertices.data(), GL_STREAM_DRAW);
      for (const auto& p : o.parts) {
        glBindTexture(GL_TEXTURE_2D,
                      p.texture < 0 ? white : textures[static_cast<size_t>(p.texture)]);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(p.first), static_cast<GLsizei>(p.count));
      }
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Waits for the rendering to finish, and comes before the swap because the back buffer's
    // contents are undefined afterwards.
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SDL_GL_SwapWindow(window);
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace game;
  // The final 0 keeps a value already in the environment, so both settings can be changed from
  // outside. They must be in place before the engine creates its window and context.
  setenv("LP_NUM_THREADS", "2", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  bs::RegisterEngineTypes();
  game::RegisterGameTypes();
  // At least three blocks; text that is not a number reads as 0 and gives three as well.
  const int blocks = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
  const int perBlock = 20;
  bs::Log::SetEchoToStderr(false);
  unsetenv("BUILDSITE_CONTENT");
  char tmpl[] = "/tmp/bs-bench-render-XXXXXX";
  // A fresh directory for each run, so nothing saved by an earlier run changes the scene; /tmp is
  // the fallback if it cannot be created.
  bs::DataDir::Set(mkdtemp(tmpl) ? tmpl : "/tmp");
  bs::SceneManager::SetBuildList({{"GamePlay", "scenes/GamePlay.json", nullptr}});
  bs::EngineOptions o;
  o.headless = false;
  o.offscreen = true;
  o.windowWidth = kW;
  o.windowHeight = kH;
  bs::Engine engine(o);
  auto& render = engine.GetSystem<bs::RenderSystem>();
  if (render.isNull()) {
    std::fprintf(stderr, "bench_render_ratio: no GL context\n");
    return 1;
  }
  engine.GetSystem<bs::UISystem>();
  // Mode and level are chosen before the scene loads, as the loading scene is what they are meant
  // for.
  bs::PlayerPrefs::SetInt("SelectedMode", 0);
  GameManager::Instance().CurrentLevel = 8;
  if (!engine.LoadSceneNow(0)) return 1;
  engine.Step(1.0 / 60);
  if (GSF_GameController* gc = GSF_GameController::instance()) gc->CancelInstruction();
  // Full forward input for 40 steps, about two thirds of a second of game time, then released
  // before the frame is recorded.
  bs::Input::SetAxisOverride("Vertical", 1.0f);
  for (int i = 0; i < 40; ++i) engine.Step(1.0 / 60);
  bs::Input::SetAxisOverride("Vertical", 0.0f);
  int frames = 0, shadowPasses = 0;
  // One game frame with read-back, as the replay's Frame also does. The two totals include the
  // untimed frames.
  auto gameFrame = [&] {
    render.RequestCapture();
    engine.Step(1.0 / 60);
    ++frames;
    shadowPasses += render.stats().shadowPasses;
    return render.TakeCapture() != nullptr;
  };
  // Steps a complete frame first, so that Record sees the cameras and overlay lists as that frame
  // left them.
  gameFrame();
  Recorded rec = Record();
  Replay replay(rec);
  if (!replay.ok()) {
    std::fprintf(stderr, "bench_render_ratio: no second GL context for the replay\n");
    return 1;
  }
  // An untimed first frame, which keeps the driver's first-use work out of the blocks.
  replay.Frame();
  // Wall time per frame, and the process's CPU time per frame (all threads, the rasteriser's
  // included): on a loaded machine the second wanders far less and shows where work was saved.
  auto cpuMs = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  // Keyed by the address of the vector holding the matching wall times. Those vectors must
  // therefore stay where they are until row() has looked them up.
  std::map<const void*, std::vector<double>> cpu;
  // Returns the mean wall time per frame for the caller to store and files the CPU mean itself;
  // into serves only as the key. A block of 20 frames taking 500 ms yields 25.
  auto timeBlock = [&](auto&& f, const std::vector<double>& into) {
    auto t0 = Clock::now();
    double c0 = cpuMs();
    for (int i = 0; i < perBlock; ++i) f();
    cpu[&into].push_back((cpuMs() - c0) / perBlock);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / perBlock;
  };
  // Switches the quality and draws one untimed frame, so that the cost of changing over is not
  // charged to the block that follows.
  auto at = [&](bs::QualityChoice c, int autoTier) {
    bs::RenderQuality::SetChoice(c);
    bs::RenderQuality::SetAutoTier(autoTier);
    gameFrame();
  };
  std::vector<double> medium, low, high, minimal;
  using bs::bench::Median;
  std::vector<double> reduced;
  // Each round times every variant once, so a slow spell of the machine is spread over all of
  // them. Medium and the replay run back to back because their ratio is the final figure.
  for (int b = 0; b < blocks; ++b) {
    at(bs::QualityChoice::Auto, 1);
    medium.push_back(timeBlock(gameFrame, medium));
    minimal.push_back(timeBlock([&] { replay.Frame(); }, minimal));
    at(bs::QualityChoice::Auto, 2);
    reduced.push_back(timeBlock(gameFrame, reduced));
    at(bs::QualityChoice::Low, 1);
    low.push_back(timeBlock(gameFrame, low));
    at(bs::QualityChoice::High, 1);
    high.push_back(timeBlock(gameFrame, high));
  }
  double m = Median(medium), r = Median(minimal), l = Median(low);
  std::printf("house level 8 at 1280x720: %d surfaces in %zu instanced draws, %zu overlay lists\n",
              rec.surfaces, rec.batches.size(), rec.overlays.size());
  std::printf("%-44s %8s %10s %8s\n", "", "wall", "fps", "cpu");
  auto row = [&](const char* what, const std::vector<double>& v) {
    double t = Median(v);
    std::printf("%-44s %8.1f ms %6.1f fps %6.1f ms\n", what, t, 1000 / t, Median(cpu[&v]));
  };
  auto tierName = [](int t) { return bs::RenderQuality::Tier(t).name; };
  std::string names[4];
  // Tiers are numbered from the best down, and the rows below pair 0 to 3 with high, medium,
  // reduced and low.
  for (int t = 0; t < 4; ++t) {
    const bs::QualityTier& q = bs::RenderQuality::Tier(t);
    char buf[96];
    std::snprintf(buf, sizeof buf, "game at %s (%.2f view, %d shadows%s)", tierName(t),
                  q.renderScale, q.shadowMapSize, q.msaaSamples ? ", MSAA" : "");
    names[t] = buf;
  }
  row(names[0].c_str(), high);
  row(names[1].c_str(), medium);
  row(names[2].c_str(), reduced);
  row(names[3].c_str(), low);
  row("minimal GLES3 replay of the same frame", minimal);
  // The game keeps its shadow map while nothing that casts moves; the replay draws it always.
  std::printf("game frames that drew the shadow map afresh: %d of %d\n", shadowPasses, frames);
  // The last number is the ratio of the median wall times: 20 ms for the game against 25 ms for
  // the replay prints 0.80, and below 1 the game is the faster.
  std::printf(
      "rendered frame: %.1f ms at Medium, %.1f ms at Low (%.0f fps); Medium / minimal "
      "replay %.2f (goals: >= 60 fps, <= 1.0)\n",
      m, l, 1000 / l, m / r);
  return 0;
}
