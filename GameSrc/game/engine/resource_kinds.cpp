// resource_kinds.cpp — parameters, defaults and objects of the resource kinds.
#include "resource_kinds.h"

#include "animation.h"
#include "bitmap_font.h"
#include "distortion_mesh.h"
#include "particle_system.h"
#include "resource_manager.h"
#include "script_lexer.h"
#include "sprite.h"
#include "string_table.h"

#include "../platform/text.h"

namespace {

// ---- Parameter values: each is preceded by a separator token ----

void ReadText(ScriptLexer& lexer, wchar_t* field) {
    // NextValue steps over the separator to the value itself. The copy is bounded by
    // RESOURCE_NAME_CHARS, so field must have room for that many characters.
    lexer.NextValue();
    platform::CopyWide(field, RESOURCE_NAME_CHARS, lexer.Text());
}

int32_t ReadInt(ScriptLexer& lexer) {
    lexer.NextValue();
    return lexer.TextAsInt();
}

float ReadFloat(ScriptLexer& lexer) {
    lexer.NextValue();
    return lexer.TextAsFloat();
}

bool ReadBool(ScriptLexer& lexer) {
    lexer.NextValue();
    return lexer.TextAsBool();
}

uint32_t ReadColor(ScriptLexer& lexer) {
    lexer.NextValue();
    return lexer.TextAsColor();
}

// A list of values: "=" or "," before each value; any other token ends it.
// apply changes the field for one value token and returns false for a value
// it does not know.
template <class Apply>
void ReadValueList(ScriptLexer& lexer, Apply apply) {
    for (;;) {
        int separator = lexer.Next();
        if (separator != TOKEN_EQUALS && separator != TOKEN_COMMA) {
            // The token that ends the list belongs to whatever follows, so it is handed back for
            // the caller to read as the next parameter or closing token.
            lexer.PutBack();
            return;
        }
        // An unknown value is reported but does not end the list; the values after it still apply.
        if (!apply(lexer.Next())) lexer.Report(L"Unsupported value ", L".");
    }
}

void ReadBlendList(ScriptLexer& lexer, int32_t& blend) {
    // Each value changes one bit of the blend already in the field, so bits not mentioned keep
    // their default or copied state. The last value for a bit wins: COLORADD followed by COLORMUL
    // leaves the add bit clear.
    ReadValueList(lexer, [&blend](int value) {
        switch (value) {
        case VALUE_COLORMUL: blend &= ~BLEND_COLORADD; return true;
        case VALUE_COLORADD: blend |= BLEND_COLORADD; return true;
        case VALUE_ALPHABLEND: blend |= BLEND_ALPHABLEND; return true;
        case VALUE_ALPHAADD: blend &= ~BLEND_ALPHABLEND; return true;
        case VALUE_ZWRITE: blend |= BLEND_ZWRITE; return true;
        case VALUE_NOZWRITE: blend &= ~BLEND_ZWRITE; return true;
        default: return false;
        }
    });
}

void ReadModeList(ScriptLexer& lexer, int32_t& mode) {
    // Direction, ping-pong and looping are three independent bits. Starting from ANIM_LOOP,
    // REVERSE alone gives a reversed loop, and NOLOOP must be listed to end the looping.
    ReadValueList(lexer, [&mode](int value) {
        switch (value) {
        case VALUE_FORWARD: mode &= ~ANIM_REV; return true;
        case VALUE_REVERSE: mode |= ANIM_REV; return true;
        case VALUE_PINGPONG: mode |= ANIM_PINGPONG; return true;
        case VALUE_NOPINGPONG: mode &= ~ANIM_PINGPONG; return true;
        case VALUE_LOOP: mode |= ANIM_LOOP; return true;
        case VALUE_NOLOOP: mode &= ~ANIM_LOOP; return true;
        default: return false;
        }
    });
}

// The handle carries no type, so T must be the type that was given to HandleOf when the handle was
// stored. Each Get and Free pair below has to agree on it.
template <class T>
T* ObjectOf(uintptr_t handle) { return reinterpret_cast<T*>(handle); }

// A null pointer becomes handle 0, the same value that means not loaded.
template <class T>
uintptr_t HandleOf(T* object) { return reinterpret_cast<uintptr_t>(object); }

}  // namespace

// ---- ResDesc -------------------------------------------------------------------

ResDesc::ResDesc() : engine(engineCreate(ENGINE_VERSION)) {}

ResDesc::~ResDesc() {
    if (engine) engine->Release();
}

bool ResDesc::ReadParameter(ScriptLexer& lexer, int parameter) {
    // End of the chain: each kind handles its own parameters and passes the others to its base.
    // False from here tells the caller that the kind does not know the parameter, and that no
    // value has been read.
    if (parameter != PARAM_RESGROUP) return false;
    resgroup = ReadInt(lexer);
    return true;
}

// Copies settings only, here and in the overrides below. The name stays that of the new
// description, and the handle is left out because two descriptions holding one object would both
// free it.
void ResDesc::CopyFrom(const ResDesc& base) { resgroup = base.resgroup; }

void ResDesc::SetName(const wchar_t* text) { platform::CopyWide(name, RESOURCE_NAME_CHARS, text ? text : L""); }

// ---- Descriptions with a file ------------------------------------------------

bool RFileDesc::ReadParameter(ScriptLexer& lexer, int parameter) {
    // The parent is asked only when the parameter is not handled here, so its value is read from
    // the lexer once.
    if (parameter != PARAM_FILENAME) return ResDesc::ReadParameter(lexer, parameter);
    ReadText(lexer, filename);
    return true;
}

void RFileDesc::CopyFrom(const ResDesc& base) {
    ResDesc::CopyFrom(base);
    // The cast is unchecked: base must be of the same kind as this description, here and in each
    // override that reads its own fields.
    SetFileName(static_cast<const RFileDesc&>(base).filename);
}

void RFileDesc::SetFileName(const wchar_t* text) {
    platform::CopyWide(filename, RESOURCE_NAME_CHARS, text ? text : L"");
}

uintptr_t RResource::Get(ResourceManager*) {
    // Loads on first use and returns the stored handle afterwards. A failed load leaves 0, so the
    // next call tries again. The size is not wanted, hence the null pointer.
    if (!handle) handle = HandleOf(engine->Resource_Load(filename, nullptr));
    return handle;
}

void RResource::Free() {
    if (handle) engine->Resource_Free(ObjectOf<void>(handle));
    // Clearing the handle makes a second Free harmless and lets a later Get load the resource
    // again.
    handle = 0;
}

uintptr_t RTexture::Get(ResourceManager*) {
    // The mipmap setting is used only while loading; a later change has no effect until the
    // texture is freed and fetched again.
    if (!handle) handle = HandleOf(engine->Texture_Load(filename, 0, mipmap));
    return handle;
}

void RTexture::Free() {
    if (handle) engine->Texture_Free(ObjectOf<TextureObject>(handle));
    handle = 0;
}

bool RTexture::ReadParameter(ScriptLexer& lexer, int parameter) {
    if (parameter != PARAM_MIPMAP) return RFileDesc::ReadParameter(lexer, parameter);
    mipmap = ReadBool(lexer);
    return true;
}

void RTexture::CopyFrom(const ResDesc& base) {
    RFileDesc::CopyFrom(base);
    mipmap = static_cast<const RTexture&>(base).mipmap;
}

uintptr_t REffect::Get(ResourceManager*) {
    // Effect handles are numbers and not pointers, so they are stored as they come, without
    // HandleOf; music and streams do the same.
    if (!handle) handle = engine->Effect_Load(filename, 0);
    return handle;
}

void REffect::Free() {
    if (handle) engine->Effect_Free(static_cast<EffectHandle>(handle));
    handle = 0;
}

uintptr_t RMusic::Get(ResourceManager*) {
    if (!handle) {
        MusicHandle music = engine->Music_Load(filename, 0);
        // Set once, right after a successful load. A changed amplify value reaches the music only
        // after Free and a new Get.
        if (music) engine->Music_SetAmplification(music, amplify);
        handle = music;
    }
    return handle;
}

void RMusic::Free() {
    if (handle) engine->Music_Free(static_cast<MusicHandle>(handle));
    handle = 0;
}

bool RMusic::ReadParameter(ScriptLexer& lexer, int parameter) {
    if (parameter != PARAM_AMPLIFY) return RFileDesc::ReadParameter(lexer, parameter);
    amplify = ReadInt(lexer);
    return true;
}

void RMusic::CopyFrom(const ResDesc& base) {
    RFileDesc::CopyFrom(base);
    amplify = static_cast<const RMusic&>(base).amplify;
}

uintptr_t RStream::Get(ResourceManager*) {
    if (!handle) handle = engine->Stream_Load(filename, 0);
    return handle;
}

void RStream::Free() {
    if (handle) engine->Stream_Free(static_cast<StreamHandle>(handle));
    handle = 0;
}

// ---- Render targets ------------------------------------------------------------

uintptr_t RTarget::Get(ResourceManager*) {
    // A target is created from its size and depth setting and not read from a file, so this kind
    // derives from ResDesc directly and has no file name.
    if (!handle) handle = HandleOf(engine->Target_Create(width, height, zbuffer));
    return handle;
}

void RTarget::Free() {
    if (handle) engine->Target_Free(ObjectOf<TargetRecord>(handle));
    handle = 0;
}

bool RTarget::ReadParameter(ScriptLexer& lexer, int parameter) {
    switch (parameter) {
    case PARAM_SIZE:
        // Each read consumes a separator and a value, so the order of these two lines is the order
        // in the script: 256,128 gives a width of 256 and a height of 128.
        width = ReadInt(lexer);
        height = ReadInt(lexer);
        return true;
    case PARAM_ZBUFFER:
        zbuffer = ReadBool(lexer);
        return true;
    default:
        return ResDesc::ReadParameter(lexer, parameter);
    }
}

void RTarget::CopyFrom(const ResDesc& base) {
    ResDesc::CopyFrom(base);
    const auto& other = static_cast<const RTarget&>(base);
    width = other.width;
    height = other.height;
    zbuffer = other.zbuffer;
}

// ---- Sprites and animations ----------------------------------------------------

// Colour, depth, blend mode, hot spot and flip of a sprite description.
static void ApplySpriteFields(Sprite& sprite, const RSprite& desc) {
    // Takes any Sprite, so sprites and animations share these settings; what an animation adds is
    // set in RAnimation::Get.
    sprite.SetColor(desc.color);
    sprite.SetZ(desc.z);
    sprite.SetBlendMode(desc.blend);
    sprite.SetHotSpot(desc.hotX, desc.hotY);
    sprite.SetFlip(desc.flipX, desc.flipY, false);
}

uintptr_t RSprite::Get(ResourceManager* manager) {
    if (!handle) {
        // The texture is named in the script and fetched through the manager, which may load it at
        // this point. The sprite is built on the result, so the texture must stay loaded while the
        // sprite is in use.
        TexHandle tex = manager->GetTexture(texture, 0);
        auto* sprite = new Sprite(tex, rect[0], rect[1], rect[2], rect[3]);
        ApplySpriteFields(*sprite, *this);
        handle = HandleOf(sprite);
    }
    return handle;
}

void RSprite::Free() {
    // Deleting a null pointer does nothing, so no check is needed. Only the sprite goes; its
    // texture is not freed here.
    delete ObjectOf<Sprite>(handle);
    handle = 0;
}

bool RTexturedDesc::ReadParameter(ScriptLexer& lexer, int parameter) {
    switch (parameter) {
    case PARAM_TEXTURE:
        ReadText(lexer, texture);
        return true;
    case PARAM_RECT:
        // Reads exactly four values in the order in which they are later passed on as the texture
        // rectangle: left, top, width, height.
        for (float& value : rect) value = ReadFloat(lexer);
        return true;
    case PARAM_BLENDMODE:
        ReadBlendList(lexer, blend);
        return true;
    case PARAM_COLOR:
        color = ReadColor(lexer);
        return true;
    case PARAM_ZORDER:
        z = ReadFloat(lexer);
        return true;
    default:
        // Goes straight to ResDesc, since textured kinds name a texture resource and not a file.
        return ResDesc::ReadParameter(lexer, parameter);
    }
}

void RTexturedDesc::CopyFrom(const ResDesc& base) {
    ResDesc::CopyFrom(base);
    const auto& other = static_cast<const RTexturedDesc&>(base);
    // The texture is copied by name, so the new description looks it up itself when its object is
    // built.
    platform::CopyWide(texture, RESOURCE_NAME_CHARS, other.texture);
    for (int i = 0; i < 4; ++i) rect[i] = other.rect[i];
    blend = other.blend;
    color = other.color;
    z = other.z;
}

bool RSprite::ReadParameter(ScriptLexer& lexer, int parameter) {
    switch (parameter) {
    case PARAM_HOTSPOT:
        hotX = ReadFloat(lexer);
        hotY = ReadFloat(lexer);
        return true;
    case PARAM_FLIP:
        flipX = ReadBool(lexer);
        flipY = ReadBool(lexer);
        return true;
    default:
        // Texture, rectangle, blend mode, colour and depth are handled one level up, which keeps
        // these cases to what only sprites and animations have.
        return RTexturedDesc::ReadParameter(lexer, parameter);
    }
}

void RSprite::CopyFrom(const ResDesc& base) {
    RTexturedDesc::CopyFrom(base);
    const auto& other = static_cast<const RSprite&>(base);
    hotX = other.hotX;
    hotY = other.hotY;
    flipX = other.flipX;
    flipY = other.flipY;
}

uintptr_t RAnimation::Get(ResourceManager* manager) {
    if (!handle) {
        TexHandle tex = manager->GetTexture(texture, 0);
        // Frame count, speed and rectangle are fixed by the constructor. The mode is not among its
        // arguments and has to be set afterwards.
        auto* animation = new Animation(tex, frames, fps, rect[0], rect[1], rect[2], rect[3]);
        ApplySpriteFields(*animation, *this);
        animation->SetMode(mode);
        handle = HandleOf(animation);
    }
    return handle;
}

void RAnimation::Free() {
    // The handle was made from an Animation pointer, so it must be turned back into that type; the
    // sprite version of Free would read it as a Sprite.
    delete ObjectOf<Animation>(handle);
    handle = 0;
}

bool RAnimation::ReadParameter(ScriptLexer& lexer, int parameter) {
    switch (parameter) {
    case PARAM_FRAMES:
        frames = ReadInt(lexer);
        return true;
    case PARAM_FPS:
        fps = ReadFloat(lexer);
        return true;
    case PARAM_MODE:
        // Mode values are applied on top of the current mode, so an animation based on another one
        // changes only the bits it lists.
        ReadModeList(lexer, mode);
        return true;
    default:
        return RSprite::ReadParameter(lexer, parameter);
    }
}

void RAnimation::CopyFrom(const ResDesc& base) {
    // The base call brings over the sprite and texture fields, leaving only the three animation
    // fields to copy here.
    RSprite::CopyFrom(base);
    const auto& other = static_cast<const RAnimation&>(base);
    frames = other.frames;
    fps = other.fps;
    mode = other.mode;
}

// ---- Fonts -----------------------------------------------------------------------

uintptr_t RFont::Get(ResourceManager*) {
    if (!handle) {
        // The font reads its own file, so no texture is requested from the manager. The settings
        // below are applied only when the font is built; later changes to the description do not
        // reach a living font.
        auto* font = new BitmapFont(filename, mipmap);
        font->SetColor(color);
        font->SetZ(z);
        font->SetBlendMode(blend);
        font->scale = scale;
        font->proportion = proportion;
        font->tracking = tracking;
        font->spacing = spacing;
        font->rotation = rotation;
        handle = HandleOf(font);
    }
    return handle;
}

void RFont::Free() {
    delete ObjectOf<BitmapFont>(handle);
    handle = 0;
}

bool RFont::ReadParameter(ScriptLexer& lexer, int parameter) {
    switch (parameter) {
    case PARAM_MIPMAP: mipmap = ReadBool(lexer); return true;
    case PARAM_BLENDMODE: ReadBlendList(lexer, blend); return true;
    case PARAM_COLOR: color = ReadColor(lexer); return true;
    case PARAM_ZORDER: z = ReadFloat(lexer); return true;
    case PARAM_SCALE: scale = ReadFloat(lexer); return true;
    case PARAM_PROPORTION: proportion = ReadFloat(lexer); return true;
    case PARAM_ROTATION: rotation = ReadFloat(lexer); return true;
    case PARAM_TRACKING: tracking = ReadFloat(lexer); return true;
    case PARAM_SPACING: spacing = ReadFloat(lexer); return true;
    // The file name and the resource group are handled by the parents.
    default: return RFileDesc::ReadParameter(lexer, parameter);
    }
}

void RFont::CopyFrom(const ResDesc& base) {
    RFileDesc::CopyFrom(base);
    const auto& other = static_cast<const RFont&>(base);
    // A field added to this kind needs a line here as well as a case in ReadParameter; otherwise a
    // font based on another silently keeps the default for it.
    mipmap = other.mipmap;
    blend = other.blend;
    color = other.color;
    z = other.z;
    scale = other.scale;
    proportion = other.proportion;
    tracking = other.tracking;
    spacing = other.spacing;
    rotation = other.rotation;
}

// ---- Particle systems ---------------------------------------------------------

uintptr_t RParticle::Get(ResourceManager* manager) {
    // The system stores the sprite pointer without owning it, so the sprite must outlive the
    // system. A missing preset file still gives an object, one that never emits, so the handle is
    // not 0 in that case.
    if (!handle) handle = HandleOf(new ParticleSystem(filename, manager->GetSprite(sprite)));
    return handle;
}

void RParticle::Free() {
    delete ObjectOf<ParticleSystem>(handle);
    handle = 0;
}

bool RParticle::ReadParameter(ScriptLexer& lexer, int parameter) {
    if (parameter != PARAM_SPRITE) return RFileDesc::ReadParameter(lexer, parameter);
    ReadText(lexer, sprite);
    return true;
}

void RParticle::CopyFrom(const ResDesc& base) {
    RFileDesc::CopyFrom(base);
    // Copies the sprite's name and not the sprite, which is looked up when the new system is
    // built.
    platform::CopyWide(sprite, RESOURCE_NAME_CHARS, static_cast<const RParticle&>(base).sprite);
}

// ---- Distortion meshes -------------------------------------------------------

uintptr_t RDistort::Get(ResourceManager* manager) {
    if (!handle) {
        // The grid size is fixed at construction, so new columns or rows take effect only after
        // Free and another Get.
        auto* mesh = new DistortionMesh(columns, rows);
        mesh->SetTexture(manager->GetTexture(texture, 0));
        mesh->SetTextureRect(rect[0], rect[1], rect[2], rect[3]);
        mesh->SetBlendMode(blend);
        // Passes the description's colour and depth to the whole mesh; there is no separate call
        // for either.
        mesh->Clear(color, z);
        handle = HandleOf(mesh);
    }
    return handle;
}

void RDistort::Free() {
    delete ObjectOf<DistortionMesh>(handle);
    handle = 0;
}

bool RDistort::ReadParameter(ScriptLexer& lexer, int parameter) {
    if (parameter != PARAM_MESH) return RTexturedDesc::ReadParameter(lexer, parameter);
    // Columns come first: 16,8 gives 16 columns and 8 rows.
    columns = ReadInt(lexer);
    rows = ReadInt(lexer);
    return true;
}

void RDistort::CopyFrom(const ResDesc& base) {
    RTexturedDesc::CopyFrom(base);
    const auto& other = static_cast<const RDistort&>(base);
    columns = other.columns;
    rows = other.rows;
}

// ---- String tables -----------------------------------------------------------

uintptr_t RStringTable::Get(ResourceManager*) {
    // The table is built from the file name alone, so this kind needs no parameters or copying
    // beyond those of RFileDesc.
    if (!handle) handle = HandleOf(new StringTable(filename));
    return handle;
}

void RStringTable::Free() {
    delete ObjectOf<StringTable>(handle);
    handle = 0;
}

// ---- Factory -------------------------------------------------------------------

ResDesc* CreateResDesc(int kind) {
    // The caller owns the returned description. An unknown kind gives null, which must be checked
    // before use, and a new kind can be created only once it has a case here.
    switch (kind) {
    case RES_SCRIPT: return new RScript;
    case RES_RESOURCE: return new RResource;
    case RES_TEXTURE: return new RTexture;
    case RES_EFFECT: return new REffect;
    case RES_MUSIC: return new RMusic;
    case RES_STREAM: return new RStream;
    case RES_TARGET: return new RTarget;
    case RES_SPRITE: return new RSprite;
    case RES_ANIMATION: return new RAnimation;
    case RES_FONT: return new RFont;
    case RES_PARTICLE: return new RParticle;
    case RES_DISTORTION: return new RDistort;
    case RES_STRINGTABLE: return new RStringTable;
    default: return nullptr;
    }
}
