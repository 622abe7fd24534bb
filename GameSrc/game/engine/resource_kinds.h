// resource_kinds.h — the thirteen kinds of resource descriptions a resource
// script declares. A description keeps the parameters read from the script
// and creates its object (texture, sprite, sound, ...) on the first request;
// the object stays until it is freed, and the next request creates it again.
#pragma once

#include "engine.h"

#include <cstdint>

class ResourceManager;
class ScriptLexer;

// Names and file names keep at most 127 characters.
constexpr int RESOURCE_NAME_CHARS = 128;

// Kinds, in the order of the manager's description lists.
enum ResourceKind {
    RES_SCRIPT = 0,       // "Include": marks a parsed script
    RES_RESOURCE = 1,     // raw file bytes
    RES_TEXTURE = 2,
    RES_EFFECT = 3,       // "Sound"
    RES_MUSIC = 4,
    RES_STREAM = 5,
    RES_TARGET = 6,
    RES_SPRITE = 7,
    RES_ANIMATION = 8,
    RES_FONT = 9,
    RES_PARTICLE = 10,
    RES_DISTORTION = 11,
    RES_STRINGTABLE = 12,
    RESOURCE_KIND_COUNT = 13,
};

// The base of every description.
class ResDesc {
public:
    ResDesc();
    virtual ~ResDesc();
    ResDesc(const ResDesc&) = delete;
    ResDesc& operator=(const ResDesc&) = delete;

    // Creates the object when there is none yet and returns it (0 when it
    // cannot be made; the next request tries again).
    virtual uintptr_t Get(ResourceManager* manager) = 0;
    // Releases the object and clears the handle; the description stays.
    virtual void Free() = 0;
    // Reads the values of one parameter whose keyword was just read; false
    // when this kind does not accept the parameter.
    virtual bool ReadParameter(ScriptLexer& lexer, int parameter);
    // Takes over every parameter of base, a description of the same kind
    // (the base of "name : base").
    virtual void CopyFrom(const ResDesc& base);

    void SetName(const wchar_t* text);

    wchar_t name[RESOURCE_NAME_CHARS] = {};
    int32_t resgroup = 0;
    uintptr_t handle = 0;  // the created object, 0 until requested
    ResDesc* next = nullptr;

protected:
    Engine* engine;
};

// "Include": only marks a script as parsed, so it is not parsed twice.
class RScript final : public ResDesc {
public:
    uintptr_t Get(ResourceManager*) override { return 0; }
    void Free() override {}
};

// A description whose object is read from one file.
class RFileDesc : public ResDesc {
public:
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;
    void SetFileName(const wchar_t* text);

    wchar_t filename[RESOURCE_NAME_CHARS] = {};
};

// "Resource": the file's bytes (Resource_Load; the size is not kept).
class RResource final : public RFileDesc {
public:
    ~RResource() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
};

// "Texture": a TexHandle.
class RTexture final : public RFileDesc {
public:
    ~RTexture() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    bool mipmap = false;
};

// "Sound": an EffectHandle.
class REffect final : public RFileDesc {
public:
    ~REffect() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
};

// "Music": a MusicHandle with its amplification.
class RMusic final : public RFileDesc {
public:
    ~RMusic() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    int32_t amplify = 50;
};

// "Stream": a StreamHandle.
class RStream final : public RFileDesc {
public:
    ~RStream() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
};

// "Target": a render target.
class RTarget final : public ResDesc {
public:
    ~RTarget() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    int32_t width = 256;
    int32_t height = 256;
    bool zbuffer = false;
};

// What sprites, animations and distortion meshes share: a rectangle of a
// texture resource drawn with a blend mode, a colour and a depth.
class RTexturedDesc : public ResDesc {
public:
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    wchar_t texture[RESOURCE_NAME_CHARS] = {};
    float rect[4] = {0, 0, 0, 0};  // x, y, w, h
    int32_t blend = BLEND_DEFAULT;
    uint32_t color = 0xFFFFFFFF;
    float z = 0.5f;
};

// "Sprite": a Sprite on a texture resource.
class RSprite : public RTexturedDesc {
public:
    ~RSprite() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    float hotX = 0, hotY = 0;
    bool flipX = false, flipY = false;
};

// "Animation": the sprite fields, then the frames.
class RAnimation final : public RSprite {
public:
    ~RAnimation() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    int32_t frames = 1;
    float fps = 12.0f;
    int32_t mode = 4;  // 1 reverse, 2 ping-pong, 4 loop
};

// "Font": a BitmapFont from its .bmf file.
class RFont final : public RFileDesc {
public:
    ~RFont() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    bool mipmap = false;
    int32_t blend = BLEND_DEFAULT;
    uint32_t color = 0xFFFFFFFF;
    float z = 0.5f;
    float scale = 1.0f;
    float proportion = 1.0f;
    float tracking = 0.0f;
    float spacing = 1.0f;
    float rotation = 0.0f;
};

// "Particle": a ParticleSystem from a preset file and a sprite resource.
class RParticle final : public RFileDesc {
public:
    ~RParticle() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    wchar_t sprite[RESOURCE_NAME_CHARS] = {};
};

// "Distortion": a DistortionMesh over a texture resource.
class RDistort final : public RTexturedDesc {
public:
    ~RDistort() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
    bool ReadParameter(ScriptLexer& lexer, int parameter) override;
    void CopyFrom(const ResDesc& base) override;

    int32_t columns = 2, rows = 2;
};

// "StringTable": an (empty) StringTable.
class RStringTable final : public RFileDesc {
public:
    ~RStringTable() override { Free(); }
    uintptr_t Get(ResourceManager* manager) override;
    void Free() override;
};

// A new description of a kind with its defaults (null for RES_SCRIPT's
// markers, which the manager makes itself, and for unknown kinds).
ResDesc* CreateResDesc(int kind);
