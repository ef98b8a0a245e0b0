// The real backend: draws through libepoxy into the OpenGL ES 3.0 context (only what phones
// have) of the platform layer's window. Mesa's software driver runs it without an X server on
// an offscreen surface.
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"

namespace bs {

namespace {

// --- Shaders --------------------------------------------------------------------------------

// The surface shader comes in variants (lit or not, shadow filter, vertex colour, fog,
// texture) chosen by #defines: a software rasteriser pays for every instruction of a branch
// that a uniform switches off, and phones' drivers like small shaders too.
const char* kLitVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Per object (instanced): placement, normal matrix, colour, texture offset and scale.
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormal;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iUvST;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
flat out vec4 vTint;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out vec3 vWorld;
void main() {
  vec4 w = iModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = iNormal * aNormal;
  vTint = iColor;
  vec2 t = aUv * iUvST.xy + iUvST.zw;
  // Mesh uvs start at the bottom of the image; our images are stored from the top.
  vUv = vec2(t.x, 1.0 - t.y);
  vColor = aColor;
#if SHADOW > 0
  // The sun's projection is orthographic, so the map's coordinates are linear across a
  // triangle: worked out here once a corner instead of once a pixel.
  vLight = (uLightViewProj * w).xyz * 0.5 + 0.5;
#else
  vLight = vec3(0.0);
#endif
  gl_Position = uViewProj * w;
}
)";

// The depth bias grows as a surface turns from the sun: it counts once at ndl 1 and four times at
// ndl 0, since a slanted surface spans more depth within one texel. Fog mixes by distance from the
// camera: with a start of 20 and an end of 120, a pixel 70 away gets (70 - 20) / 100 = 0.5. The
// 0.001 floor keeps an equal start and end from dividing by zero. Lighting and fog leave alpha
// alone.
const char* kLitFs = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in vec3 vWorld;
flat in vec4 vTint;
uniform sampler2D uTex;
uniform sampler2DShadow uShadow;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform float uShadowBias;
uniform vec2 uShadowSpread;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 oColor;
#if SHADOW > 0
// No test for the map's edges: its outermost texels are kept clear (nothing casts there) and
// the map is clamped at its edges, so a point beyond it reads as lit, as does one beyond the
// light's far side (the depth compared is clamped to 1).
float Shadow(float ndl) {
  vec3 p = vLight;
  float z = p.z - uShadowBias * (1.0 + 3.0 * (1.0 - ndl));
#if SHADOW == 2
  // Soft edges (High): four filtered compares around the point, so the edge fades over the
  // same ground distance whatever the map's size.
  vec2 o = uShadowSpread;
  return 0.25 * (texture(uShadow, vec3(p.xy + vec2(-o.x, -o.y * 0.5), z)) +
                 texture(uShadow, vec3(p.xy + vec2(o.x * 0.5, -o.y), z)) +
                 texture(uShadow, vec3(p.xy + vec2(o.x, o.y * 0.5), z)) +
                 texture(uShadow, vec3(p.xy + vec2(-o.x * 0.5, o.y), z)));
#else
  // One tap of the filtered compare (2x2 texels): the other tiers' edge, at a quarter of the
  // cost of the soft one on a software rasteriser.
  return texture(uShadow, vec3(p.xy, z));
#endif
}
#endif
void main() {
  vec4 base = vTint;
#if TEX
  base *= texture(uTex, vUv);
#endif
#if VCOLOR
  base *= vColor;
#endif
  vec3 c = base.rgb;
#if LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float ndl = max(dot(n, uLightDir), 0.0);
  float sh = 1.0;
#if SHADOW > 0
  // Looked up everywhere: a side turned from the sun gets no sunlight to shade anyway, and a
  // software rasteriser would pay for both sides of a branch.
  sh = mix(1.0, Shadow(ndl), uShadowStrength);
#endif
  c = base.rgb * (uAmbient + uLightColor * ndl * sh);
#endif
#if FOG
  float d = length(vWorld - uCamPos);
  c = mix(c, uFogColor, clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0));
#endif
  oColor = vec4(c, base.a);
}
)";

// Reads the position at 0 and the placement at 4, the same locations as the surface shader, so one
// mesh vertex array and one instance layout serve both the shadow pass and the cameras.
const char* kDepthVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * iModel * vec4(aPos, 1.0); }
)";

const char* kDepthFs = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Covers the screen with one triangle and no vertex buffer: vertex ids 0, 1 and 2 give the clip
// corners (-1, -1), (3, -1) and (-1, 3). The depth is 1, the far plane, so the sky passes a
// less-or-equal test only where nothing nearer was drawn. Unprojecting a corner with the camera at
// the origin gives a view direction.
const char* kSkyVs = R"(#version 300 es
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 w = uInvViewProj * vec4(p, 1.0, 1.0);
  vDir = w.xyz / w.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The gradient follows the height of the unit direction, from the horizon at 0 to the top or
// bottom colour at 1. With an exponent of 0.5, a height of 0.25 is already halfway. pow needs a
// base that is not negative, hence the separate branch with -d.y.
const char* kSkyFs = R"(#version 300 es
precision highp float;
in vec3 vDir;
uniform int uCube;
uniform samplerCube uCubeTex;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uExp;
out vec4 oColor;
void main() {
  vec3 d = normalize(vDir);
  vec3 c;
  if (uCube == 1) {
    c = texture(uCubeTex, d).rgb;
  } else if (d.y >= 0.0) {
    c = mix(uHorizon, uTop, pow(d.y, uExp));
  } else {
    c = mix(uHorizon, uBottom, pow(-d.y, uExp));
  }
  oColor = vec4(c, 1.0);
}
)";

const char* kParticleVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// With uDot set the square fades to a disc: alpha is full up to 0.55 of the half width and reaches
// 0 at the edge, so the corners, at distance 1.41, vanish.
const char* kParticleFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uDot;
out vec4 oColor;
void main() {
  vec4 c = uColor * vColor * texture(uTex, vUv);
  if (uDot == 1) c.a *= 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
  if (c.a < 0.004) discard;
  oColor = c;
}
)";

// Turns pixels with y down into clip space with y up: on a 1080 high window y 0 gives 1, y 540
// gives 0 and y 1080 gives -1.
const char* k2DVs = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* k2DFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vColor * texture(uTex, vUv); }
)";

// The 3D view drawn below the screen's size, stretched onto the window.
const char* kPresentVs = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kPresentFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv); }
)";

// Returns 0 on failure, with the driver's log in `error`, which must not be null. The failed
// shader is deleted here, so the caller has nothing to release.
GLuint Compile(GLenum type, const char* src, std::string* error) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    *error = std::string("shader does not compile: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Linked programs of earlier runs (see ShaderCache.h), while a backend with a driver that
// hands out binaries is alive.
struct ProgramCache {
  std::string driverId;
  ShaderBinaryMap entries;
  bool dirty = false;
  int hits = 0;
};
// Points at the object the backend owns, so that the free function Link can reach it; null means
// that programs are built from source. Shutdown clears it before the owner is destroyed.
ProgramCache* g_programs = nullptr;

GLuint LinkFromSource(const std::string& vsrc, const std::string& fsrc, std::string* error);

// Takes a program from the cache if the driver accepts it, and otherwise compiles it and stores
// the new binary. The key covers both full sources with their defines, so each surface variant has
// its own entry and an edited shader misses its old one. Returns 0 only when building from source
// fails.
GLuint Link(const char* vs, const char* fs, std::string* error, const std::string& defines = {}) {
  std::string vsrc = vs, fsrc = fs;
  // The version directive has to come first in a shader, so the sources that take defines leave it
  // out and get it here, ahead of the defines; the others carry their own.
  if (!defines.empty()) {
    vsrc = "#version 300 es\n" + defines + vsrc;
    fsrc = "#version 300 es\n" + defines + fsrc;
  }
  if (!g_programs) return LinkFromSource(vsrc, fsrc, error);
  const uint64_t key = ShaderCacheFile::Hash(fsrc, ShaderCacheFile::Hash(vsrc));
  if (auto it = g_programs->entries.find(key); it != g_programs->entries.end()) {
    GLuint p = glCreateProgram();
    glProgramBinary(p, it->second.format, it->second.bytes.data(),
                    static_cast<GLsizei>(it->second.bytes.size()));
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) {
      ++g_programs->hits;
      return p;
    }
    // Refused (a driver update the id did not show): compiled again below, and replaced.
    glDeleteProgram(p);
    g_programs->entries.erase(it);
    g_programs->dirty = true;
  }
  GLuint p = LinkFromSource(vsrc, fsrc, error);
  if (!p) return 0;
  GLint length = 0;
  glGetProgramiv(p, GL_PROGRAM_BINARY_LENGTH, &length);
  // A program that cannot be read back, or whose binary takes an eighth of the file limit or more,
  // is still used but not stored.
  if (length > 0 && static_cast<size_t>(length) < ShaderCacheFile::kMaxFileBytes / 8) {
    ShaderBinary b;
    b.bytes.resize(static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei got = 0;
    glGetProgramBinary(p, length, &got, &format, b.bytes.data());
    if (got > 0) {
      b.bytes.resize(static_cast<size_t>(got));
      b.format = format;
      g_programs->entries[key] = std::move(b);
      g_programs->dirty = true;
    }
  }
  return p;
}

GLuint LinkFromSource(const std::string& vsrc, const std::string& fsrc, std::string* error) {
  GLuint v = Compile(GL_VERTEX_SHADER, vsrc.c_str(), error);
  if (!v) return 0;
  GLuint f = Compile(GL_FRAGMENT_SHADER, fsrc.c_str(), error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  // The hint must come before glLinkProgram to affect it; it asks the driver to keep a binary that
  // Link can read back.
  if (g_programs) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; GL frees it once the program is gone.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    *error = std::string("shaders do not link: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void SetMat4(GLint loc, const Matrix4x4& m) {
  glUniformMatrix4fv(loc, 1, GL_FALSE, m.data());
}
void SetColor3(GLint loc, const Color& c) {
  glUniform3f(loc, c.r, c.g, c.b);
}

// The six planes of a clip matrix, for culling bounds.
struct Frustum {
  // Each plane is (a, b, c, d), with the inside where a*x + b*y + c*z + d >= 0. The planes are not
  // normalised, since only the sign is used.
  std::array<std::array<float, 4>, 6> p;
  // A point is inside when x, y and z all lie between -w and w in clip space. Each bound becomes a
  // sum or difference of matrix rows: -w <= x is row 3 + row 0 >= 0, and x <= w is row 3 - row 0
  // >= 0. The lambda gathers one element from each column because the matrix is indexed column
  // first.
  explicit Frustum(const Matrix4x4& m) {
    auto row = [&](int r) {
      return std::array<float, 4>{m.m[0][r], m.m[1][r], m.m[2][r], m.m[3][r]};
    };
    auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    for (int i = 0; i < 4; ++i) {
      p[0][i] = r3[i] + r0[i];
      p[1][i] = r3[i] - r0[i];
      p[2][i] = r3[i] + r1[i];
      p[3][i] = r3[i] - r1[i];
      p[4][i] = r3[i] + r2[i];
      p[5][i] = r3[i] - r2[i];
    }
  }
  // Tests, for each plane, the box corner farthest along its normal: if even that one is outside,
  // the whole box is. For a normal of (1, -1, 0) this is the corner at maximum x and minimum y. A
  // box that is outside the view but not wholly behind a single plane still counts as visible, so
  // the test errs towards drawing.
  bool Visible(const Bounds& b) const {
    for (auto& q : p) {
      Vector3 v{q[0] >= 0 ? b.center.x + b.extents.x : b.center.x - b.extents.x,
                q[1] >= 0 ? b.center.y + b.extents.y : b.center.y - b.extents.y,
                q[2] >= 0 ? b.center.z + b.extents.z : b.center.z - b.extents.z};
      if (q[0] * v.x + q[1] * v.y + q[2] * v.z + q[3] < 0) return false;
    }
    return true;
  }
};

Matrix4x4 FlipZ() {
  Matrix4x4 f;
  f.m[2][2] = -1;
  return f;
}

// One mesh renderer's data for the current frame. The shared pointers keep mesh and material alive
// while the passes hold plain pointers into items_.
struct DrawItem {
  Renderer* renderer;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Matrix4x4 model;
  float normalMat[9];
  bool mirrored;
  Bounds bounds;
  int layer;
};

// GPU copy of one mesh. The map's key is only an address, so the weak owner tells whether that
// address still belongs to the mesh that was uploaded; a differing version means the mesh has
// changed since.
struct GpuMesh {
  std::weak_ptr<Mesh> owner;
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint64_t version = 0;
  GLsizei count = 0;
};

struct GpuTexture {
  std::weak_ptr<Texture2D> owner;
  GLuint tex = 0;
  uint64_t version = 0;
};

// GPU cube map of one sky material. The face pointers are compared, never followed, and together
// with the versions they show whether a face was swapped or edited.
struct GpuCube {
  std::weak_ptr<Material> owner;
  GLuint tex = 0;
  std::array<const Texture2D*, 6> faces{};
  std::array<uint64_t, 6> versions{};
};

// Owns the GL objects and draws a frame in a fixed order: shadow map, 3D view, stretch onto the
// window, overlay. The passes share members that Render prepares first, such as tier_, viewScale_,
// lightViewProj_ and items_, so they cannot be called on their own.
class GlBackend final : public RenderBackend {
 public:
  ~GlBackend() override { Shutdown(); }

  // Opens the window, checks the context and builds the fixed programs. The window comes first
  // because GL calls need its context, and LoadProgramCache precedes the first link so that these
  // programs can come from the file. After a false return the destructor releases whatever was
  // made.
  bool Init(const EngineOptions& o, std::string* error) {
    platform_ = Engine::Get().GetSystem<PlatformSystem>().backend();
    if (!platform_->OpenWindow(o, error)) return false;
    const std::string driver = platform_->videoDriver();
    if (epoxy_gl_version() < 30 || epoxy_is_desktop_gl()) {
      *error = "the context is not OpenGL ES 3.0";
      return false;
    }
    LoadProgramCache();
    // The common variant proves the surface shader compiles here; others come when needed.
    if (!LitProgram(kVariantLit | kVariantFog, error) ||
        !(depth_ = Link(kDepthVs, kDepthFs, error)) || !(sky_ = Link(kSkyVs, kSkyFs, error)) ||
        !(particle_ = Link(kParticleVs, kParticleFs, error)) ||
        !(flat_ = Link(k2DVs, k2DFs, error)))
      return false;
    LookUpUniforms();
    offscreen_ = driver == "offscreen";
    software_ = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    CreateShadowMap(RenderQuality::Current().shadowMapSize);
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &dynVao_);
    glGenBuffers(1, &dynVbo_);
    glGenVertexArrays(1, &vao2D_);
    glGenBuffers(1, &vbo2D_);
    glGenBuffers(1, &instVbo_);
    SetUpDynamicLayouts();
    white_ = Texture2D::White();
    dot_ = Texture2D::FromPixels(1, 1, {255, 255, 255, 255});
    Log::Info(std::string("Renderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
              ", " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " + driver);
    SurfaceSize d = platform_->drawableSize();
    Screen::SetSize(d.width, d.height);
    return true;
  }

  bool isNull() const override { return false; }
  bool softwareRasteriser() const override { return software_; }
  bool drawsOffscreen() const override { return offscreen_; }
  int programsFromCache() const override { return programs_ ? programs_->hits : 0; }

  void BeginFrame() override {
    SurfaceSize d = platform_->drawableSize();
    Screen::SetSize(d.width, d.height);
  }

  void Render(RenderStats& stats, bool capture, std::shared_ptr<Texture2D>* captured) override;

 private:
  // Uniform locations of one linked variant. A uniform that the variant's defines remove has
  // location -1, which glUniform calls ignore, so the same code can set all of them for any
  // variant.
  struct LitUniforms {
    GLuint program = 0;
    GLint viewProj, lightViewProj, tex, shadow, lightDir, lightColor, ambient, shadowStrength,
        shadowBias, shadowSpread, camPos, fogColor, fog;
  };
  // Bits of the variant key: a lit, textured object with soft shadows and fog has 1 + 4 + 16 + 32
  // = 53. Hard and soft are alternatives.
  static constexpr int kVariantLit = 1, kVariantHard = 2, kVariantSoft = 4, kVariantVColor = 8,
                       kVariantFog = 16, kVariantTex = 32;

  // Finds or links the surface program for a key. The returned pointer stays valid as variants are
  // added, because unordered_map does not move its elements. A failed variant is not remembered,
  // so the next request tries again.
  LitUniforms* LitProgram(int key, std::string* error) {
    auto it = litPrograms_.find(key);
    if (it != litPrograms_.end()) return &it->second;
    std::string defines = std::string("#define LIT ") + ((key & kVariantLit) ? "1" : "0") +
                          "\n#define SHADOW " +
                          ((key & kVariantSoft)   ? "2"
                           : (key & kVariantHard) ? "1"
                                                  : "0") +
                          "\n#define VCOLOR " + ((key & kVariantVColor) ? "1" : "0") +
                          "\n#define FOG " + ((key & kVariantFog) ? "1" : "0") + "\n#define TEX " +
                          ((key & kVariantTex) ? "1" : "0") + "\n";
    GLuint p = Link(kLitVs, kLitFs, error, defines);
    if (!p) return nullptr;
    auto L = [&](const char* n) { return glGetUniformLocation(p, n); };
    LitUniforms u{p,
                  L("uViewProj"),
                  L("uLightViewProj"),
                  L("uTex"),
                  L("uShadow"),
                  L("uLightDir"),
                  L("uLightColor"),
                  L("uAmbient"),
                  L("uShadowStrength"),
                  L("uShadowBias"),
                  L("uShadowSpread"),
                  L("uCamPos"),
                  L("uFogColor"),
                  L("uFog")};
    return &(litPrograms_[key] = u);
  }

  struct {
    GLint mvp;
  } du_{};
  struct {
    GLint invViewProj, cube, cubeTex, top, horizon, bottom, exp;
  } su_{};
  struct {
    GLint viewProj, tex, color, dot;
  } pu_{};
  struct {
    GLint screen, tex;
  } fu_{};

  void LookUpUniforms() {
    du_.mvp = glGetUniformLocation(depth_, "uViewProj");
    auto S = [&](const char* n) { return glGetUniformLocation(sky_, n); };
    su_ = {S("uInvViewProj"), S("uCube"),   S("uCubeTex"), S("uTop"),
           S("uHorizon"),     S("uBottom"), S("uExp")};
    auto P = [&](const char* n) { return glGetUniformLocation(particle_, n); };
    pu_ = {P("uViewProj"), P("uTex"), P("uColor"), P("uDot")};
    fu_ = {glGetUniformLocation(flat_, "uScreen"), glGetUniformLocation(flat_, "uTex")};
  }

  // (Re)makes the shadow map at `size` texels a side: the quality tier decides it, and a
  // smaller map is a quarter of the memory and of the depth pass's pixels.
  void CreateShadowMap(int size) {
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTex_) glDeleteTextures(1, &shadowTex_);
    shadowFbo_ = shadowTex_ = 0;
    shadowSize_ = size;
    // The new texture holds no picture yet, so the next shadow pass must draw.
    shadowMapValid_ = false;
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With compare mode on, a lookup returns the result of the depth test instead of the depth: 1
    // where the point is no farther than the stored value. Linear filtering can then average
    // neighbouring results into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // While the framebuffer is refused, RenderShadowMap returns false. The warning is given once,
    // however often the map is remade.
    shadowOk_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!shadowOk_ && !shadowWarned_) {
      shadowWarned_ = true;
      Log::Warning("Shadow map unavailable on this GL driver; drawing without shadows");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // Records each layout in its vertex array once. glVertexAttribPointer stores the buffer bound at
  // that moment, so the buffer must be bound before its pointers are set; later uploads into the
  // same buffer need no new layout.
  void SetUpDynamicLayouts() {
    // Particles: position, uv, colour (9 floats).
    glBindVertexArray(dynVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
    glEnableVertexAttribArray(0);
    // A vertex is 9 floats of 4 bytes, 36 in all: position at byte 0, uv at 12 and colour at 20.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(20));
    // 2D: Vertex2D as declared (position, uv, colour).
    glBindVertexArray(vao2D_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D_);
    // Two floats for position, two for uv and four for colour: 8 * 4 = 32, so the check also rules
    // out padding.
    static_assert(sizeof(Vertex2D) == 32);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);
  }

  // Programs of earlier runs, when the driver hands out binaries and a data folder is set.
  void LoadProgramCache() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats <= 0 || std::getenv("BUILDSITE_NO_SHADER_CACHE")) return;
    programs_ = std::make_unique<ProgramCache>();
    auto str = [](GLenum e) {
      const GLubyte* s = glGetString(e);
      return std::string(s ? reinterpret_cast<const char*>(s) : "");
    };
    programs_->driverId = str(GL_VENDOR) + "|" + str(GL_RENDERER) + "|" + str(GL_VERSION);
    // Set before the file is read, so programs linked in this run are collected even when there is
    // no file yet.
    g_programs = programs_.get();
    cachePath_ = DataDir::File(ShaderCacheFile::kFileName);
    if (files::Exists(cachePath_) && !files::IsRegularFile(cachePath_)) {
      // A pipe or folder in its place is not ours: said once, left alone, never written over.
      Log::Warning("Shader cache " + cachePath_ + " is not a regular file; it is left alone");
      cachePath_.clear();
      return;
    }
    if (!files::IsRegularFile(cachePath_)) return;
    std::string bytes, error;
    if (!files::ReadAll(cachePath_, ShaderCacheFile::kMaxFileBytes, bytes, error)) {
      Log::Warning("Shader cache " + cachePath_ + " not read (" + error +
                   "); shaders are compiled");
      return;
    }
    std::string why;
    if (!ShaderCacheFile::Decode(bytes, programs_->driverId, programs_->entries, &why)) {
      // Stale or damaged: compiled afresh and written over at the end of the run.
      programs_->entries.clear();
      programs_->dirty = true;
      Log::Info("Shader cache not used (" + why + "); shaders are compiled");
    }
  }
  void SaveProgramCache() {
    if (!programs_ || !programs_->dirty || cachePath_.empty()) return;
    // A second copy of the game leaves the data folder to the first.
    if (!DataDir::Writable()) return;
    std::string error;
    if (!files::WriteAtomically(
            cachePath_, ShaderCacheFile::Encode(programs_->entries, programs_->driverId), error))
      Log::Warning("Shader cache not written: " + error);
    programs_->dirty = false;
  }

  // Saves the cache, deletes the GL objects while their context still exists, and then closes the
  // window. It also serves a half-finished Init: names that are still 0 are skipped or ignored by
  // GL, and without a window the GL part is left out.
  void Shutdown() {
    SaveProgramCache();
    if (g_programs == programs_.get()) g_programs = nullptr;
    if (platform_ && platform_->hasWindow()) {
      platform_->MakeContextCurrent();
      for (GLsync f : frameFences_)
        if (f) glDeleteSync(f);
      frameFences_.clear();
      for (auto& [k, m] : meshes_) DeleteMesh(m);
      for (auto& [k, t] : textures_) glDeleteTextures(1, &t.tex);
      for (auto& [k, c] : cubes_) glDeleteTextures(1, &c.tex);
      for (auto& [k, u] : litPrograms_) glDeleteProgram(u.program);
      GLuint progs[] = {depth_, sky_, particle_, flat_, present_};
      for (GLuint p : progs)
        if (p) glDeleteProgram(p);
      if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
      if (shadowTex_) glDeleteTextures(1, &shadowTex_);
      ReleaseSceneTarget();
      GLuint vaos[] = {emptyVao_, dynVao_, vao2D_};
      glDeleteVertexArrays(3, vaos);
      GLuint bufs[] = {dynVbo_, vbo2D_, instVbo_};
      glDeleteBuffers(3, bufs);
      platform_->CloseWindow();
    }
    platform_.reset();
    // Later engines in this process (tests) size the screen from their own options.
    Screen::SetSize(0, 0);
  }

  static void DeleteMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }

  // Drops GPU copies of meshes and textures nothing uses any more.
  void Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();)
      if (it->second.owner.expired()) {
        DeleteMesh(it->second);
        it = meshes_.erase(it);
      } else {
        ++it;
      }
    for (auto it = textures_.begin(); it != textures_.end();)
      if (it->second.owner.expired()) {
        glDeleteTextures(1, &it->second.tex);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    for (auto it = cubes_.begin(); it != cubes_.end();)
      if (it->second.owner.expired()) {
        glDeleteTextures(1, &it->second.tex);
        it = cubes_.erase(it);
      } else {
        ++it;
      }
  }

  // Returns the GPU copy of a mesh, uploading it when it is new or its version differs, so an edit
  // that leaves the version alone is not seen. The pointer stays valid until Sweep erases the
  // entry.
  GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    if (g.owner.expired() && g.vao) {
      // A new mesh at the address of a freed one.
      DeleteMesh(g);
      g = {};
    }
    if (g.vao && g.version == mesh->version) return &g;
    g.owner = mesh;
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
    }
    const size_t n = mesh->vertices.size();
    // Interleaved vertices of 36 bytes: position, normal and uv as 8 floats (32 bytes), then the
    // colour as 4 bytes.
    std::vector<uint8_t> data(n * 36);
    for (size_t i = 0; i < n; ++i) {
      float* f = reinterpret_cast<float*>(&data[i * 36]);
      const Vector3& p = mesh->vertices[i];
      Vector3 nn = i < mesh->normals.size() ? mesh->normals[i] : Vector3{0, 1, 0};
      Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2{};
      f[0] = p.x, f[1] = p.y, f[2] = p.z, f[3] = nn.x, f[4] = nn.y, f[5] = nn.z, f[6] = uv.x,
      f[7] = uv.y;
      Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::white();
      uint8_t* cb = &data[i * 36 + 32];
      // Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. Clamping first keeps values
      // above 1 from overflowing the byte.
      cb[0] = static_cast<uint8_t>(Mathf::Clamp01(c.r) * 255 + 0.5f);
      cb[1] = static_cast<uint8_t>(Mathf::Clamp01(c.g) * 255 + 0.5f);
      cb[2] = static_cast<uint8_t>(Mathf::Clamp01(c.b) * 255 + 0.5f);
      cb[3] = static_cast<uint8_t>(Mathf::Clamp01(c.a) * 255 + 0.5f);
    }
    std::vector<uint32_t> idx;
    idx.reserve(mesh->indices.size());
    // An index past the last vertex is replaced by 0, which keeps it from reaching beyond the
    // vertex data.
    for (uint32_t i : mesh->indices) idx.push_back(i < n ? i : 0);
    // The vertex array is bound first because the index buffer binding and the attribute pointers
    // are recorded in it. It is unbound at the end so that later buffer bindings cannot alter it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size()), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 36, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, 36, reinterpret_cast<void*>(32));
    glBindVertexArray(0);
    g.version = mesh->version;
    g.count = static_cast<GLsizei>(idx.size() - idx.size() % 3);
    return &g;
  }

  // Returns the GL name of a texture, uploading it when it is new or its version differs; null
  // gives the white texture. The name gets bound only during an upload, and then on the active
  // unit, so callers bind it themselves. Wrap, filter and mipmap settings are read during the
  // upload too, so changing them needs a new version.
  GLuint TextureName(const std::shared_ptr<Texture2D>& t) {
    const std::shared_ptr<Texture2D>& tex = t ? t : white_;
    GpuTexture& g = textures_[tex.get()];
    if (g.owner.expired() && g.tex) {
      glDeleteTextures(1, &g.tex);
      g = {};
    }
    if (g.tex && g.version == tex->version) return g.tex;
    g.owner = tex;
    if (!g.tex) glGenTextures(1, &g.tex);
    glBindTexture(GL_TEXTURE_2D, g.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The pixels must be exactly width * height * 4 bytes, as glTexImage2D would read past the end
    // of a shorter array. An invalid texture shows as one magenta pixel instead.
    bool valid = tex->width > 0 && tex->height > 0 &&
                 tex->rgba.size() == static_cast<size_t>(tex->width) * tex->height * 4;
    static const uint8_t kMagenta[4] = {255, 0, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, valid ? tex->width : 1, valid ? tex->height : 1, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, valid ? tex->rgba.data() : kMagenta);
    GLint wrap = tex->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (tex->filter) {
      // The smaller levels are averaged here rather than by glGenerateMipmap: the first call
      // of it costs a software driver a sixth of a second whatever the texture's size.
      if (valid && tex->mipmaps) UploadMipChain(tex->width, tex->height, tex->rgba);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                      valid && tex->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    g.version = tex->version;
    tex->gpuHandle = g.tex;
    tex->gpuVersion = g.version;
    return g.tex;
  }

  // Levels 1..n of a texture whose level 0 is bound, each the 2x2 average of the one above.
  static void UploadMipChain(int w, int h, const std::vector<uint8_t>& top) {
    // Works from a copy because each level is computed from the one before, and ends at 1x1: 8x2
    // gives 4x1, 2x1 and 1x1.
    std::vector<uint8_t> src = top, dst;
    int level = 0;
    while (w > 1 || h > 1) {
      int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
      dst.assign(static_cast<size_t>(nw) * nh * 4, 0);
      for (int y = 0; y < nh; ++y) {
        // Sample positions are held inside the image, so a side already down to 1 is averaged with
        // itself.
        int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int x = 0; x < nw; ++x) {
          int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
          const uint8_t* a = &src[(static_cast<size_t>(y0) * w + x0) * 4];
          const uint8_t* b = &src[(static_cast<size_t>(y0) * w + x1) * 4];
          const uint8_t* c = &src[(static_cast<size_t>(y1) * w + x0) * 4];
          const uint8_t* d = &src[(static_cast<size_t>(y1) * w + x1) * 4];
          uint8_t* o = &dst[(static_cast<size_t>(y) * nw + x) * 4];
          // The added 2 rounds to nearest: 10, 11, 11 and 11 sum to 43, and (43 + 2) / 4 gives 11,
          // not 10.
          for (int k = 0; k < 4; ++k)
            o[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
      }
      glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   dst.data());
      src.swap(dst);
      w = nw;
      h = nh;
    }
  }

  // Builds or reuses the cube map of a sky material. Reuse needs all six faces present, the same
  // objects as before and at the same versions. An upload binds the map on the active texture
  // unit, so DrawSky selects its unit before calling.
  GLuint CubeName(const std::shared_ptr<Material>& m) {
    GpuCube& g = cubes_[m.get()];
    if (g.owner.expired() && g.tex) {
      glDeleteTextures(1, &g.tex);
      g = {};
    }
    bool fresh = g.tex != 0;
    for (int i = 0; i < 6 && fresh; ++i)
      fresh = m->skyFaces[i] && g.faces[i] == m->skyFaces[i].get() &&
              g.versions[i] == m->skyFaces[i]->version;
    if (fresh) return g.tex;
    g.owner = m;
    if (!g.tex) glGenTextures(1, &g.tex);
    glBindTexture(GL_TEXTURE_CUBE_MAP, g.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The faces of a cube map must be squares of one size. The first face sets it, and a face that
    // is missing or differs is filled with mid grey.
    int size = m->skyFaces[0] ? m->skyFaces[0]->width : 1;
    for (int i = 0; i < 6; ++i) {
      const auto& f = m->skyFaces[i];
      bool ok = f && f->width == size && f->height == size &&
                f->rgba.size() == static_cast<size_t>(size) * size * 4;
      std::vector<uint8_t> grey;
      if (!ok) grey.assign(static_cast<size_t>(size) * size * 4, 128);
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, size, size, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, ok ? f->rgba.data() : grey.data());
      g.faces[i] = f.get();
      g.versions[i] = f ? f->version : 0;
    }
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    return g.tex;
  }

  // What the instanced attributes read for one object.
  struct Instance {
    // The placement starts at float 0, the normal matrix at 16, the colour at 25 and the texture
    // scale and offset at 29. DrawInstances repeats these offsets, so a change here needs one
    // there and in the shader's inputs.
    float model[16];
    float normal[9];
    float color[4];
    float uvST[4];
  };
  static_assert(sizeof(Instance) == 33 * sizeof(float));

  static Instance MakeInstance(const DrawItem& it) {
    Instance in;
    std::memcpy(in.model, it.model.data(), sizeof in.model);
    std::memcpy(in.normal, it.normalMat, sizeof in.normal);
    const Material& m = *it.material;
    in.color[0] = m.color.r, in.color[1] = m.color.g, in.color[2] = m.color.b,
    in.color[3] = m.color.a;
    in.uvST[0] = m.mainTextureScale.x, in.uvST[1] = m.mainTextureScale.y;
    in.uvST[2] = m.mainTextureOffset.x, in.uvST[3] = m.mainTextureOffset.y;
    return in;
  }

  // Uploads this pass's instances in one go; batches then point into it.
  void UploadInstances(const std::vector<Instance>& v) {
    // This replaces the buffer's contents, so instance positions from an earlier pass no longer
    // apply. Draws already issued still read the old data, as GL keeps commands in order.
    glBindBuffer(GL_ARRAY_BUFFER, instVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Instance)), v.data(),
                 GL_STREAM_DRAW);
  }

  // Draws `count` instances of a mesh starting at instance `first` of the uploaded ones.
  void DrawInstances(GpuMesh* g, size_t first, size_t count) {
    glBindVertexArray(g->vao);
    // Bound again because Upload may have left the mesh's own vertex buffer bound, and the
    // pointers below take whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, instVbo_);
    const GLsizei stride = sizeof(Instance);
    auto at = [&](size_t floats) {
      // ES 3.0 has no draw call with a first instance, so the attribute pointers are moved
      // instead: instance 10 starts at byte 10 * 132 = 1320, and its colour at 1320 + 25 * 4 =
      // 1420.
      return reinterpret_cast<void*>(first * sizeof(Instance) + floats * sizeof(float));
    };
    // A matrix attribute takes one location per column, so the placement uses 4 to 7 and the
    // normal matrix 8 to 10. A divisor of 1 moves on to the next value once per instance instead
    // of once per vertex.
    for (int c = 0; c < 4; ++c) {
      glEnableVertexAttribArray(4 + c);
      glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, at(c * 4));
      glVertexAttribDivisor(4 + c, 1);
    }
    for (int c = 0; c < 3; ++c) {
      glEnableVertexAttribArray(8 + c);
      glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, at(16 + c * 3));
      glVertexAttribDivisor(8 + c, 1);
    }
    glEnableVertexAttribArray(11);
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, at(25));
    glVertexAttribDivisor(11, 1);
    glEnableVertexAttribArray(12);
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride, at(29));
    glVertexAttribDivisor(12, 1);
    glDrawElementsInstanced(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
  }

  struct ViewRect {
    int x, y, w, h;
  };
  // A camera's rectangle in the 3D target's pixels.
  ViewRect ViewOf(const Camera* cam) const;
  // True when the camera clears colour and depth over the whole target by itself.
  bool ClearsWholeView(const Camera* cam, int vw, int vh) const;
  // What the shadow map shows: the light box, the map's size and every caster's mesh, mesh
  // version and placement, in the order they are drawn.
  uint64_t ShadowKey(const std::vector<const DrawItem*>& casters) const {
    // Hashes byte by byte; the product wraps at 64 bits, which is well defined for unsigned
    // values. Meshes are mixed in by address, so a key has meaning only within this run. Floats
    // count by their bits, so even the smallest movement is meant to give a new key.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
      const auto* b = static_cast<const unsigned char*>(p);
      for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(lightViewProj_.data(), sizeof(float) * 16);
    mix(&shadowSize_, sizeof shadowSize_);
    for (const DrawItem* it : casters) {
      const Mesh* m = it->mesh.get();
      mix(&m, sizeof m);
      mix(&m->version, sizeof m->version);
      mix(it->model.data(), sizeof(float) * 16);
    }
    return h;
  }
  // At most two frames queued in the driver: waits for the one before last to be drawn. A
  // surface that does not wait for the screen (offscreen, no vsync) would otherwise let the
  // game run ahead of a software rasteriser by as many frames as the driver queues, each with
  // its own copy of the frame's buffers (hundreds of megabytes), and every tap would show late.
  void ThrottleFrames() {
    // With a limit of 2, the fence of frame 3 makes three, and the wait is for frame 1.
    frameFences_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (frameFences_.size() > kFramesInFlight) {
      GLsync oldest = frameFences_.front();
      frameFences_.erase(frameFences_.begin());
      if (!oldest) continue;
      // A second at most: a lost device must not hang the game.
      glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
      glDeleteSync(oldest);
    }
  }
  static constexpr size_t kFramesInFlight = 2;
  std::vector<GLsync> frameFences_;

  void CollectItems();
  bool RenderShadowMap(Camera* focus, Light* sun, RenderStats& stats);
  void RenderCamera(Camera* cam, Light* sun, RenderStats& stats);
  void DrawSky(Camera* cam, const std::shared_ptr<Material>& sky);
  void DrawParticles(Camera* cam, const Matrix4x4& viewProj);
  void DrawOverlay(int w, int h, RenderStats& stats);

  static bool IsSoftwareRenderer(const char* name) {
    std::string n = name ? name : "";
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
      if (n.find(soft) != std::string::npos) return true;
    return false;
  }

  // The 3D view's own target when it is drawn below the screen's size or with anti-aliasing;
  // otherwise the 3D view goes straight into the window.
  struct SceneTarget {
    // `msColor` only with anti-aliasing; otherwise the view draws straight into `tex`.
    GLuint fbo = 0, msColor = 0, depth = 0;
    // Multisampled views resolve into `tex` first: a resolve must keep the format, and the
    // window's may not be ours.
    GLuint resolveFbo = 0, tex = 0;
    int width = 0, height = 0, samples = 0;
  };
  void ReleaseSceneTarget() {
    GLuint fbos[] = {scene_.fbo, scene_.resolveFbo};
    glDeleteFramebuffers(2, fbos);
    GLuint rbs[] = {scene_.msColor, scene_.depth};
    glDeleteRenderbuffers(2, rbs);
    glDeleteTextures(1, &scene_.tex);
    scene_ = {};
  }
  static GLuint MakeViewTexture(int w, int h) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
  }
  // Binds the framebuffer the 3D view draws into; false when it is the window itself.
  bool BindSceneTarget(int w, int h, const QualityTier& tier) {
    // A 1920x1080 window at a scale of 0.75 gives 1440x810. The floor of 1 keeps a tiny or empty
    // window from asking for a target without pixels.
    int sw = std::max(1, static_cast<int>(std::lround(w * tier.renderScale)));
    int sh = std::max(1, static_cast<int>(std::lround(h * tier.renderScale)));
    // A tier may ask for more samples than the driver offers. Fewer than 2 would smooth nothing,
    // so they count as none.
    int samples = std::min(tier.msaaSamples, static_cast<int>(maxSamples_));
    if (samples < 2) samples = 0;
    if (sw == w && sh == h && samples == 0) {
      if (scene_.fbo) ReleaseSceneTarget();
      return false;
    }
    if (!scene_.fbo || scene_.width != sw || scene_.height != sh || scene_.samples != samples) {
      ReleaseSceneTarget();
      glGenFramebuffers(1, &scene_.fbo);
      glGenRenderbuffers(1, &scene_.depth);
      scene_.tex = MakeViewTexture(sw, sh);
      glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
      if (samples > 0) {
        glGenRenderbuffers(1, &scene_.msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, scene_.msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, sw, sh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  scene_.msColor);
      } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_.tex, 0);
      }
      glBindRenderbuffer(GL_RENDERBUFFER, scene_.depth);
      // With 0 samples this allocates plain storage, so one call serves both cases. Colour and
      // depth must have the same sample count for the framebuffer to be complete.
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, sw, sh);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene_.depth);
      bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      // A renderbuffer cannot be read as a texture by the present shader, so a second framebuffer
      // around `tex` receives the resolved picture.
      if (samples > 0 && complete) {
        glGenFramebuffers(1, &scene_.resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, scene_.resolveFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_.tex, 0);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      }
      glBindRenderbuffer(GL_RENDERBUFFER, 0);
      scene_.width = sw;
      scene_.height = sh;
      scene_.samples = samples;
      if (!complete) {
        // Draw at full size into the window rather than show nothing.
        if (!sceneTargetWarned_)
          Log::Warning("The 3D view cannot be drawn at a reduced size on this GL driver");
        // The failed target is released, so the next frame tries again; this flag keeps the
        // warning from repeating.
        sceneTargetWarned_ = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ReleaseSceneTarget();
        return false;
      }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    return true;
  }
  // Stretches (or resolves) the 3D view onto the window, whose UI is then drawn at full size.
  void PresentSceneTarget(int w, int h) {
    glDisable(GL_SCISSOR_TEST);
    // The resolve keeps the size, as ES 3.0 requires of a multisampled source; stretching is a
    // separate step.
    if (scene_.samples > 0) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_.resolveFbo);
      glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, scene_.width, scene_.height,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (scene_.width == w && scene_.height == h) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.samples > 0 ? scene_.resolveFbo : scene_.fbo);
      glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return;
    }
    // Stretched by a drawn triangle rather than a scaled blit: a software driver draws the blit
    // with a general shader of its own, at about twice the cost of this one.
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (!present_) {
      // Linked the first time a reduced view is shown: most starts never need it.
      std::string error;
      present_ = Link(kPresentVs, kPresentFs, &error);
      if (!present_) {
        // Stretched by the driver's own blit then, as costly as it is.
        if (!presentWarned_) Log::Warning("Reduced 3D view stretched by a blit: " + error);
        presentWarned_ = true;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.samples > 0 ? scene_.resolveFbo : scene_.fbo);
        glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
      }
      presentTex_ = glGetUniformLocation(present_, "uTex");
    }
    glUseProgram(present_);
    glUniform1i(presentTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene_.tex);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes are turned back on because a later depth clear would otherwise have no effect.
    glDepthMask(GL_TRUE);
  }

  // Kept alive while GL objects of its context remain to delete.
  std::shared_ptr<PlatformBackend> platform_;
  std::unordered_map<int, LitUniforms> litPrograms_;
  GLuint depth_ = 0, sky_ = 0, particle_ = 0, flat_ = 0, present_ = 0;
  GLint presentTex_ = -1;
  bool presentWarned_ = false;
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  int shadowSize_ = 1024;
  bool shadowOk_ = false;
  bool shadowWarned_ = false;
  bool shadowMapValid_ = false;  // the map holds what `shadowKey_` describes
  uint64_t shadowKey_ = 0;
  // Frames in a row that kept the old map. The count must stay below the limit of 30, so at most
  // 29 are reused in succession.
  int shadowReuses_ = 0;
  static constexpr int kShadowReuseLimit = 30;
  bool software_ = false;
  bool offscreen_ = false;
  GLint maxSamples_ = 0;
  SceneTarget scene_;
  bool sceneTargetWarned_ = false;
  float viewScale_ = 1.0f;  // the 3D target's size over the window's
  const QualityTier* tier_ = &RenderQuality::Tier(1);
  // Result of RenderShadowMap for this frame; cameras choose shadow variants only when it is true.
  bool shadowThisFrame_ = false;
  Matrix4x4 lightViewProj_;
  float shadowBias_ = 0;
  GLuint emptyVao_ = 0, dynVao_ = 0, dynVbo_ = 0, vao2D_ = 0, vbo2D_ = 0, instVbo_ = 0;
  std::vector<Instance> instances_;
  std::shared_ptr<Texture2D> white_, dot_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<const Texture2D*, GpuTexture> textures_;
  std::unordered_map<const Material*, GpuCube> cubes_;
  std::vector<DrawItem> items_;
  std::vector<float> particleVerts_;
  std::shared_ptr<Material> defaultMaterial_ = std::make_shared<Material>();
  int frame_ = 0;
  bool firstShown_ = false;
  std::unique_ptr<ProgramCache> programs_;
  std::string cachePath_;
};

// Gathers what the shadow pass and the cameras draw, so matrices are worked out once per frame. A
// renderer is left out if it is inactive, is not a mesh renderer, has no mesh or no indices, or
// uses a sky material. Clearing items_ invalidates pointers taken in the last frame.
void GlBackend::CollectItems() {
  items_.clear();
  for (Renderer* r : Renderer::Enabled()) {
    if (!r->isActiveAndEnabled()) continue;
    auto* mr = dynamic_cast<MeshRenderer*>(r);
    if (!mr) continue;
    auto* filter = mr->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->indices.empty()) continue;
    DrawItem it;
    it.renderer = r;
    it.mesh = filter->mesh;
    it.material = r->sharedMaterial() ? r->sharedMaterial() : defaultMaterial_;
    if (it.material->isSkybox()) continue;
    it.model = r->transform()->localToWorldMatrix();
    // Normals need the inverse transpose to stay at right angles to a stretched surface: a scale
    // of 2 along x halves their x. The fragment shader restores the length.
    Matrix4x4 nm = it.model.inverse().transpose();
    for (int c = 0; c < 3; ++c)
      for (int rr = 0; rr < 3; ++rr) it.normalMat[c * 3 + rr] = nm.m[c][rr];
    const auto& m = it.model.m;
    // Determinant of the upper 3x3 part. It is negative when the placement mirrors the mesh, as
    // the scale (-1, 1, 1) does, which reverses the winding of its triangles.
    float det = m[0][0] * (m[1][1] * m[2][2] - m[2][1] * m[1][2]) -
                m[1][0] * (m[0][1] * m[2][2] - m[2][1] * m[0][2]) +
                m[2][0] * (m[0][1] * m[1][2] - m[1][1] * m[0][2]);
    it.mirrored = det < 0;
    it.bounds = mr->bounds();
    it.layer = r->gameObject()->layer();
    items_.push_back(std::move(it));
  }
}

// Places an orthographic box ahead of the focus camera and draws the casters' depth into it as
// seen from the sun. False means no shadows this frame. lightViewProj_ and shadowBias_ are set
// before the decision to reuse the old map, since the cameras need them either way.
bool GlBackend::RenderShadowMap(Camera* focus, Light* sun, RenderStats& stats) {
  if (!shadowOk_ || !sun || sun->shadows == LightShadows::None || sun->shadowStrength <= 0)
    return false;
  // Half the shadow distance, so the box reaches from the camera to that distance ahead: 60 gives
  // a radius of 30, centred 30 in front.
  float radius = std::max(1.0f, sun->shadowDistance * 0.5f);
  Vector3 dir = sun->direction();
  if (dir.sqrMagnitude() < 1e-6f) return false;
  // A sun almost straight overhead is nearly parallel to the up vector, which would leave the roll
  // undefined, so forward is the reference then.
  Quaternion rot =
      Quaternion::LookRotation(dir, std::fabs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up());
  Transform* ct = focus->transform();
  Vector3 centre = ct->position() + ct->forward() * radius;
  // Move the map in whole texels so that shadow edges do not crawl as the camera moves.
  float texel = 2 * radius / static_cast<float>(shadowSize_);
  // Snapped in the light's own axes, along which the texels lie. With a radius of 30 and a 1024
  // map a texel is 60 / 1024, about 0.059 units. Depth needs no snapping.
  Vector3 q = rot.inverse() * centre;
  q.x = std::floor(q.x / texel) * texel;
  q.y = std::floor(q.y / texel) * texel;
  centre = rot * q;
  Matrix4x4 view = Matrix4x4::TRS(centre, rot, Vector3::one()).inverse();
  // The box starts 4 radii towards the sun, so casters well outside the viewed area still throw
  // shadows into it, and ends 2 radii beyond the centre.
  Matrix4x4 proj = Matrix4x4::Ortho(-radius, radius, -radius, radius, -4 * radius, 2 * radius);
  lightViewProj_ = proj * FlipZ() * view;
  // The light's depth range (6 radii) maps onto 0..1 in the map.
  shadowBias_ = std::max(0.0f, sun->shadowBias) / (6 * radius);

  Frustum fr(lightViewProj_);
  std::vector<const DrawItem*> casters;
  for (const DrawItem& it : items_) {
    if (!it.renderer->castShadows || it.material->isTransparent()) continue;
    if (fr.Visible(it.bounds)) casters.push_back(&it);
  }
  // Depth only: every caster of one mesh in one draw.
  std::sort(casters.begin(), casters.end(),
            [](const DrawItem* a, const DrawItem* b) { return a->mesh.get() < b->mesh.get(); });
  stats.shadowCasters = static_cast<int>(casters.size());
  // While nothing that casts moves (a player reading the job, a paused machine) and the light
  // box stays put, last frame's map is still right: a pass over a million texels is saved.
  uint64_t key = ShadowKey(casters);
  // A redraw now and then all the same, for what no key sees (a new mesh that took a freed
  // one's place and number).
  if (shadowMapValid_ && key == shadowKey_ && ++shadowReuses_ < kShadowReuseLimit) return true;
  shadowReuses_ = 0;
  shadowKey_ = key;
  shadowMapValid_ = true;
  ++stats.shadowPasses;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  // A depth clear obeys the scissor and the depth mask, so the scissor goes off and writes go on
  // before it. This also clears the outer ring, which the draws below may not touch.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Only faces turned away from the light go into the map: closed shapes still cast, the
  // ground does not shade itself, and surfaces facing the light are spared acne.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.0f, 1.0f);
  // The outermost ring of texels keeps the cleared depth: lit, for every point the map's clamped
  // edge is read for (see the surface shader).
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, shadowSize_ - 2, shadowSize_ - 2);
  glUseProgram(depth_);
  SetMat4(du_.mvp, lightViewProj_);
  instances_.clear();
  for (const DrawItem* it : casters) instances_.push_back(MakeInstance(*it));
  UploadInstances(instances_);
  for (size_t i = 0; i < casters.size();) {
    // Finds the run [i, j) that shares a mesh. The sort put such casters side by side, and
    // instances_ has the same order, so i is also the first instance.
    size_t j = i + 1;
    while (j < casters.size() && casters[j]->mesh == casters[i]->mesh) ++j;
    DrawInstances(Upload(casters[i]->mesh), i, j - i);
    i = j;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

// Runs after the opaque objects, whose depth hides it. It takes the camera's rotation without its
// position, so the sky seems infinitely far away, and near and far planes of its own, as the
// shader fixes the depth. An orthographic camera's parallel rays would all meet one point of the
// sky, so it gets a 60 degree view instead.
void GlBackend::DrawSky(Camera* cam, const std::shared_ptr<Material>& sky) {
  Matrix4x4 rotOnly = Matrix4x4::TRS({}, cam->transform()->rotation(), Vector3::one()).inverse();
  Matrix4x4 proj = Matrix4x4::Perspective(cam->orthographic ? 60.0f : cam->fieldOfView,
                                          cam->aspect(), 0.1f, 10.0f) *
                   FlipZ();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(sky_);
  SetMat4(su_.invViewProj, (proj * rotOnly).inverse());
  bool cube = sky->shader == ShaderKind::SkyCube;
  glUniform1i(su_.cube, cube ? 1 : 0);
  // Unit 2 keeps the cube map apart from the surface texture on 0 and the shadow map on 1. It is
  // selected before CubeName because that may bind while uploading.
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube ? CubeName(sky) : 0);
  glUniform1i(su_.cubeTex, 2);
  // Later code binds its textures without choosing a unit, so unit 0 must be active again.
  glActiveTexture(GL_TEXTURE0);
  SetColor3(su_.top, sky->skyTop);
  SetColor3(su_.horizon, sky->skyHorizon);
  SetColor3(su_.bottom, sky->skyBottom);
  glUniform1f(su_.exp, std::max(0.01f, sky->skyExponent));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

// Scales window pixels to target pixels: with viewScale_ 0.75, a viewport at x 960 and 960 wide
// becomes x 720 and 720 wide.
GlBackend::ViewRect GlBackend::ViewOf(const Camera* cam) const {
  Rect pr = cam->pixelRect();
  const float k = viewScale_;
  return {static_cast<int>(std::lround(pr.x * k)), static_cast<int>(std::lround(pr.y * k)),
          static_cast<int>(std::lround(pr.width * k)),
          static_cast<int>(std::lround(pr.height * k))};
}

// Lets Render skip its own clear. Only Skybox and SolidColor qualify: the other modes keep the
// colour already in the target, so something must have cleared it.
bool GlBackend::ClearsWholeView(const Camera* cam, int vw, int vh) const {
  ViewRect r = ViewOf(cam);
  bool full = r.x <= 0 && r.y <= 0 && r.x + r.w >= vw && r.y + r.h >= vh;
  return full && (cam->clearFlags == CameraClearFlags::Skybox ||
                  cam->clearFlags == CameraClearFlags::SolidColor);
}

// Clears the camera's rectangle by its flags, sorts the visible items into opaque and transparent,
// and draws opaque, sky, transparent and particles. The order matters: the sky relies on the
// opaque depth, and blended surfaces need the background finished first.
void GlBackend::RenderCamera(Camera* cam, Light* sun, RenderStats& stats) {
  const auto [x, y, w, h] = ViewOf(cam);
  if (w <= 0 || h <= 0) return;
  ++stats.cameras;
  glViewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor; without it a minimap camera would wipe the
  // whole picture.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const auto& sky = RenderSettings::skybox;
  CameraClearFlags flags = cam->clearFlags;
  bool drawSky = flags == CameraClearFlags::Skybox && sky && sky->isSkybox();
  if (flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor) {
    Color bg = cam->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    // With a sky to come, the colour is not cleared, as the sky writes the pixels that the opaque
    // objects leave open. The depth is cleared in both cases.
    glClear((drawSky ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT);
  } else if (flags == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  Matrix4x4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
  Frustum fr(viewProj);
  Vector3 camPos = cam->transform()->position();
  int shadowBits = 0;
  // RenderShadowMap returns true only with a sun, so `sun` is not null in this branch.
  if (shadowThisFrame_)
    shadowBits =
        sun->shadows == LightShadows::Soft && tier_->softShadows ? kVariantSoft : kVariantHard;
  // Cheaper pixels where nobody can see the difference: an object wholly outside the shadow
  // map gets the same colour without shadow look-ups, and one nearer than the fog's start the
  // same without fog; one far away or only a few pixels tall (the tier's limits) is drawn
  // without shadow look-ups too.
  std::optional<Frustum> lightFr;
  if (shadowBits) lightFr.emplace(lightViewProj_);
  const float plainFar2 = tier_->plainBeyond * tier_->plainBeyond;
  // Half the view's height in world units at one metre: an object's screen share is
  // about its radius over this times its distance.
  const float halfHeightAtOne =
      cam->orthographic ? 0.0f : std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);

  struct Entry {
    int key;
    float dist;
    const DrawItem* item;
  };
  std::vector<Entry> opaque, transparent;
  for (const DrawItem& it : items_) {
    // The layer is kept within 0 to 31, so the shift stays inside a 32-bit mask.
    if (!(cam->cullingMask & (1 << (it.layer & 31)))) continue;
    if (!fr.Visible(it.bounds)) continue;
    const Material& m = *it.material;
    const float dist2 = (it.bounds.center - camPos).sqrMagnitude();
    const float radius = it.bounds.extents.magnitude();
    bool plain = dist2 > plainFar2;
    if (!plain && halfHeightAtOne > 0) {
      float d = std::sqrt(dist2);
      // With a 60 degree view halfHeightAtOne is about 0.577; a limit of 0.02 would then make an
      // object 50 away plain below a radius of 0.02 * 0.577 * 50 = 0.577. `d > radius` leaves out
      // objects whose bounds reach the camera.
      plain = d > radius && radius < tier_->plainBelow * halfHeightAtOne * d;
    }
    int key = 0;
    if (m.shader != ShaderKind::Unlit) {
      key |= kVariantLit;
      if (it.renderer->receiveShadows && !plain && lightFr && lightFr->Visible(it.bounds))
        key |= shadowBits;
    }
    if (m.vertexColor) key |= kVariantVColor;
    // Fog starts at a distance: an object wholly nearer needs none (exact); a far one keeps
    // it, since fog is what far objects show.
    const float farthest = std::sqrt(dist2) + radius;
    if (RenderSettings::fog && farthest > RenderSettings::fogStartDistance) key |= kVariantFog;
    if (m.mainTexture) key |= kVariantTex;
    if (!(key & (kVariantHard | kVariantSoft | kVariantFog))) ++stats.plainObjects;
    Entry e{key, dist2, &it};
    (m.isTransparent() ? transparent : opaque).push_back(e);
  }
  // Opaque: one program at a time, and objects that share mesh, texture and winding in one
  // instanced draw; near to far within that, so hidden pixels are rejected early.
  auto sameBatch = [](const Entry& a, const Entry& b) {
    // These are the values that stay fixed during one draw call. Colour, placement, and texture
    // scale and offset come from the instance data, so objects may differ in them and still share
    // a draw.
    return a.key == b.key && a.item->mesh == b.item->mesh &&
           a.item->material->mainTexture == b.item->material->mainTexture &&
           a.item->mirrored == b.item->mirrored;
  };
  // Compares the fields of sameBatch first and the distance last: items that can share a draw must
  // end up side by side, or the runs found below would be cut short. Ordering by address is
  // arbitrary but serves the grouping.
  std::sort(opaque.begin(), opaque.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    const Texture2D* ta = a.item->material->mainTexture.get();
    const Texture2D* tb = b.item->material->mainTexture.get();
    if (ta != tb) return ta < tb;
    if (a.item->mirrored != b.item->mirrored) return b.item->mirrored;
    return a.dist < b.dist;
  });
  // Far to near, because blending needs what lies behind to be drawn already; this is also why
  // transparent items are drawn one at a time.
  std::sort(transparent.begin(), transparent.end(),
            [](const Entry& a, const Entry& b) { return a.dist > b.dist; });
  // Opaque instances come first, so transparent entry i is found at opaque.size() + i.
  instances_.clear();
  for (const Entry& e : opaque) instances_.push_back(MakeInstance(*e.item));
  for (const Entry& e : transparent) instances_.push_back(MakeInstance(*e.item));
  UploadInstances(instances_);

  LitUniforms* u = nullptr;
  int currentKey = -1;
  // Switches to a variant and sends it the camera, light and fog values, since uniforms belong to
  // their program. A variant that fails stays current with a null `u`, so a run of batches with
  // that key is skipped after one log line.
  auto use = [&](int key) {
    if (key == currentKey) return;
    std::string error;
    u = LitProgram(key, &error);
    currentKey = key;
    if (!u) {
      Log::Error("Surface shader variant " + std::to_string(key) + ": " + error);
      return;
    }
    glUseProgram(u->program);
    SetMat4(u->viewProj, viewProj);
    SetMat4(u->lightViewProj, lightViewProj_);
    glUniform3f(u->camPos, camPos.x, camPos.y, camPos.z);
    if (sun) {
      Vector3 toLight = -sun->direction();
      glUniform3f(u->lightDir, toLight.x, toLight.y, toLight.z);
      Color c = sun->color * std::max(0.0f, sun->intensity);
      glUniform3f(u->lightColor, c.r, c.g, c.b);
    } else {
      glUniform3f(u->lightDir, 0, 1, 0);
      glUniform3f(u->lightColor, 0, 0, 0);
    }
    SetColor3(u->ambient, RenderSettings::ambientLight);
    glUniform1f(u->shadowStrength, sun ? Mathf::Clamp01(sun->shadowStrength) : 0);
    glUniform1f(u->shadowBias, shadowBias_);
    // Two and a half texels of a 1024 map: about 15 cm of ground at the usual shadow distance.
    glUniform2f(u->shadowSpread, 2.5f / 1024, 2.5f / 1024);
    SetColor3(u->fogColor, RenderSettings::fogColor);
    glUniform2f(u->fog, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
    // Samplers of different types in one program may not share a unit in a draw, so the shadow map
    // is on 1 and the colour texture on 0.
    glUniform1i(u->shadow, 1);
    glUniform1i(u->tex, 0);
  };
  // Mirrors GL's front face setting, so that it is changed only when needed; it must start out
  // matching the glFrontFace call below.
  bool frontCw = true;
  // Draws list[i, j) (one batch) whose instances start at `base` + i.
  auto draw = [&](const std::vector<Entry>& list, size_t i, size_t j, size_t base) {
    const Entry& e = list[i];
    use(e.key);
    if (!u) return;
    const DrawItem& it = *e.item;
    GpuMesh* g = Upload(it.mesh);
    if (it.material->mainTexture)
      glBindTexture(GL_TEXTURE_2D, TextureName(it.material->mainTexture));
    // True when the setting is wrong for this object: a mirrored one while clockwise is the front,
    // or an ordinary one while it is not.
    if (it.mirrored == frontCw) {
      frontCw = !it.mirrored;
      glFrontFace(frontCw ? GL_CW : GL_CCW);
    }
    DrawInstances(g, base + i, j - i);
    ++stats.drawCalls;
    stats.objects += static_cast<int>(j - i);
    stats.triangles += g->count / 3 * static_cast<int>(j - i);
  };

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glActiveTexture(GL_TEXTURE0);
  for (size_t i = 0; i < opaque.size();) {
    size_t j = i + 1;
    while (j < opaque.size() && sameBatch(opaque[i], opaque[j])) ++j;
    draw(opaque, i, j, 0);
    i = j;
  }
  // The sky fills only what the opaque objects left uncovered.
  if (drawSky) DrawSky(cam, sky);
  if (!transparent.empty()) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but not written, so solid objects hide transparent ones, while these
    // do not hide each other.
    glDepthMask(GL_FALSE);
    // DrawSky may have switched the program, so the first draw must select its variant again.
    currentKey = -1;
    for (size_t i = 0; i < transparent.size(); ++i) draw(transparent, i, i + 1, opaque.size());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glFrontFace(GL_CW);
  DrawParticles(cam, viewProj);
}

// Draws each system as squares that face the camera, built on the CPU from the camera's right and
// up axes. Systems are sorted far to near by their own position; the particles within one keep
// their stored order.
void GlBackend::DrawParticles(Camera* cam, const Matrix4x4& viewProj) {
  std::vector<ParticleSystem*> systems;
  for (ParticleSystem* p : ParticleSystem::Active())
    if (p->particleCount() > 0 && (cam->cullingMask & (1 << (p->gameObject()->layer() & 31))))
      systems.push_back(p);
  if (systems.empty()) return;
  Transform* ct = cam->transform();
  Vector3 camPos = ct->position(), right = ct->right(), up = ct->up();
  std::sort(systems.begin(), systems.end(), [&](ParticleSystem* a, ParticleSystem* b) {
    return (a->transform()->position() - camPos).sqrMagnitude() >
           (b->transform()->position() - camPos).sqrMagnitude();
  });
  glUseProgram(particle_);
  SetMat4(pu_.viewProj, viewProj);
  glUniform1i(pu_.tex, 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  for (ParticleSystem* ps : systems) {
    bool local = ps->simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4x4& w = ps->transform()->localToWorldMatrix();
    particleVerts_.clear();
    for (const auto& p : ps->particles()) {
      Vector3 c = local ? w.MultiplyPoint3x4(p.position) : p.position;
      Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
      Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
      // The lower corners get v 1 because images are stored from the top.
      const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      // Two triangles sharing the diagonal 0-2: 6 vertices of 9 floats, 54 per particle.
      const int order[6] = {0, 1, 2, 0, 2, 3};
      for (int k : order) {
        particleVerts_.insert(particleVerts_.end(),
                              {corners[k].x, corners[k].y, corners[k].z, uvs[k][0], uvs[k][1],
                               p.color.r, p.color.g, p.color.b, p.color.a});
      }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVerts_.size() * sizeof(float)),
                 particleVerts_.data(), GL_STREAM_DRAW);
    const Material* m = ps->material.get();
    Color mc = m ? m->color : Color::white();
    glUniform4f(pu_.color, mc.r, mc.g, mc.b, mc.a);
    bool textured = m && m->mainTexture;
    // A system without a texture is drawn as soft discs, using the single white pixel of dot_.
    glUniform1i(pu_.dot, textured ? 0 : 1);
    glBindTexture(GL_TEXTURE_2D, TextureName(textured ? m->mainTexture : dot_));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVerts_.size() / 9));
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Draws the lists over the finished 3D view at the window's full size, with one upload per list
// and one draw per batch. Depth testing is off, so the later of two overlapping batches lies on
// top, which makes list and batch order the paint order.
void GlBackend::DrawOverlay(int w, int h, RenderStats& stats) {
  auto lists = Overlay2D::Lists();
  if (lists.empty()) return;
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Source alpha is weighted by one so that an opaque window stays opaque: alpha 0.5 over 1 gives
  // 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(flat_);
  glUniform2f(fu_.screen, static_cast<float>(w), static_cast<float>(h));
  glUniform1i(fu_.tex, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao2D_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo2D_);
  for (DrawList2D* list : lists) {
    if (list->vertices.empty()) continue;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->vertices.size() * sizeof(Vertex2D)),
                 list->vertices.data(), GL_STREAM_DRAW);
    for (const auto& b : list->batches) {
      // The list's arrays are public, so a batch may point past the vertices; such a batch is
      // skipped rather than read out of range.
      if (b.count == 0 || b.first + b.count > list->vertices.size()) continue;
      if (b.clip.width > 0) {
        glEnable(GL_SCISSOR_TEST);
        // Rounds outwards, so a pixel partly inside the clip is kept. The tiny rectangle for an
        // empty clip becomes one pixel at -10, outside the window.
        int cx = static_cast<int>(std::floor(b.clip.x));
        int cy = static_cast<int>(std::floor(b.clip.y));
        int cw = std::max(0, static_cast<int>(std::ceil(b.clip.xMax())) - cx);
        int ch = std::max(0, static_cast<int>(std::ceil(b.clip.yMax())) - cy);
        // GL counts scissor rows from the bottom: with h 1080, a clip at y 100 and 50 high starts
        // at 1080 - 150 = 930.
        glScissor(cx, h - (cy + ch), cw, ch);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      glBindTexture(GL_TEXTURE_2D, TextureName(b.texture));
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
      stats.overlayTriangles += static_cast<int>(b.count / 3);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

// Draws one frame from start to finish. CollectItems precedes the shadow pass and the cameras,
// which both read items_. The shadow pass precedes the binding of the scene target, because
// drawing the map leaves the window's framebuffer bound.
void GlBackend::Render(RenderStats& stats, bool capture, std::shared_ptr<Texture2D>* captured) {
  stats = {};
  platform_->MakeContextCurrent();
  SurfaceSize d = platform_->drawableSize();
  const int w = d.width, h = d.height;
  Screen::SetSize(w, h);
  if (++frame_ % 120 == 0) Sweep();

  tier_ = &RenderQuality::Current();
  if (tier_->shadowMapSize != shadowSize_) CreateShadowMap(tier_->shadowMapSize);

  std::vector<Camera*> cameras = Camera::allCameras();
  CollectItems();
  Light* sun = Light::Sun();
  shadowThisFrame_ = false;
  if (!cameras.empty()) {
    // The shadow box follows the main camera, or the one drawn first if none is tagged; all
    // cameras then share this one map.
    Camera* focus = Camera::main() ? Camera::main() : cameras.front();
    shadowThisFrame_ = RenderShadowMap(focus, sun, stats);
  }

  // The 3D view at the tier's size, then onto the window, then the UI at the window's size.
  bool ownTarget = !cameras.empty() && BindSceneTarget(w, h, *tier_);
  if (!ownTarget) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Set before ClearsWholeView and RenderCamera, which use it through ViewOf.
  viewScale_ = ownTarget ? static_cast<float>(scene_.width) / static_cast<float>(w) : 1.0f;
  const int vw = ownTarget ? scene_.width : w, vh = ownTarget ? scene_.height : h;
  glViewport(0, 0, vw, vh);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Each clear of the whole target is a pass over every pixel on a software rasteriser: the
  // first camera's own clear does when it covers the view.
  if (cameras.empty() || !ClearsWholeView(cameras.front(), vw, vh)) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (Camera* cam : cameras) RenderCamera(cam, sun, stats);
  glDisable(GL_SCISSOR_TEST);
  if (ownTarget) PresentSceneTarget(w, h);
  stats.viewWidth = vw;
  stats.viewHeight = vh;
  stats.tier = RenderQuality::CurrentTier();
  DrawOverlay(w, h, stats);

  // Read after the overlay, so the picture includes it, and before the swap, after which the back
  // buffer's contents may be undefined.
  if (capture && captured) {
    auto img = std::make_shared<Texture2D>();
    img->width = w;
    img->height = h;
    img->rgba.resize(static_cast<size_t>(w) * h * 4);
    std::vector<uint8_t> raw(img->rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows start at the bottom.
    const size_t row = static_cast<size_t>(w) * 4;
    for (int yy = 0; yy < h; ++yy) std::memcpy(&img->rgba[yy * row], &raw[(h - 1 - yy) * row], row);
    // Makes the picture opaque whatever alpha the window held.
    for (size_t i = 3; i < img->rgba.size(); i += 4) img->rgba[i] = 255;
    img->name = "capture";
    *captured = std::move(img);
  }
  platform_->SwapWindow();
  ThrottleFrames();
  if (!firstShown_) {
    firstShown_ = true;
    // The benchmarks time start-up to this line.
    Log::Info("First frame presented");
  }
}

}  // namespace

// Returns null when Init fails; the half-built backend is destroyed on the way out and releases
// its window and GL objects.
std::unique_ptr<RenderBackend> MakeGlBackend(const EngineOptions& options, std::string* error) {
  auto b = std::make_unique<GlBackend>();
  if (!b->Init(options, error)) return nullptr;
  return b;
}

}  // namespace bs
