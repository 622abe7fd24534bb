// ParticleSystem: emission rounding and carry, the 500-particle cap with
// swap-remove, lifetime, moving, presets from files and drawing.
#include "drawing_fixture.h"

#include "engine/particle_system.h"
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

// A still preset: particles neither move nor change unless a test says so.
ParticlePreset StillPreset(int emission) {
    // The braces zero all the fields not set below, so a test only has to name what it changes.
    ParticlePreset p{};
    p.emission = emission;
    // A negative lifetime makes the system endless, as the lifetime test checks.
    p.lifetime = -1.0f;
    // Long enough that no particle dies during the updates of tests that count them.
    p.particleLifeMin = p.particleLifeMax = 100.0f;
    p.sizeStart = p.sizeEnd = 1.0f;
    p.colorStartR = p.colorStartG = p.colorStartB = p.colorStartA = 1.0f;
    p.colorEndR = p.colorEndG = p.colorEndB = p.colorEndA = 1.0f;
    return p;
}

}  // namespace

TEST_F(DrawingTest, EmissionRoundsToEvenAndCarriesTheRemainder) {
    StartEngine();
    // The counts are running totals. At 30 per second, 0.05 s asks for 1.5 particles: 2 are made
    // and -0.5 is carried, so the next update has 1.0 and makes 1, and the third repeats the
    // first, giving 2, 3, 5.
    struct Case {
        int emission;
        float dt;
        int created[3];        // after each of three updates
        float remainder[3];
    } cases[] = {
        {30, 0.05f, {2, 3, 5}, {-0.5f, 0.0f, -0.5f}},  // 1.5 -> 2, then 1.0 -> 1
        {2, 0.25f, {0, 1, 1}, {0.5f, 0.0f, 0.5f}},     // 0.5 -> 0 (ties to even), then 1.0 -> 1
        {10, 0.25f, {2, 5, 7}, {0.5f, 0.0f, 0.5f}},    // 2.5 -> 2, 3.0 -> 3
    };
    for (const Case& c : cases) {
        ParticleSystem ps(StillPreset(c.emission), nullptr);
        ps.FireAt(0, 0);
        for (int i = 0; i < 3; ++i) {
            ps.Update(c.dt);
            EXPECT_EQ(ps.GetParticlesAlive(), c.created[i]) << c.emission << "/s, update " << i;
            EXPECT_NEAR(ps.emissionRemainder, c.remainder[i], 1e-5) << c.emission << "/s, update " << i;
        }
    }
}

TEST_F(DrawingTest, AtMost500ParticlesAndDeadOnesAreSwapRemoved) {
    StartEngine();
    // One second asks for 1000 particles, more than the pool holds, so the first update already
    // reaches the cap.
    ParticleSystem ps(StillPreset(1000), nullptr);
    ps.FireAt(0, 0);
    ps.Update(1.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), MAX_PARTICLES);
    ps.Update(1.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), MAX_PARTICLES) << "the 501st particle is not created";

    // Passing true also removes the living particles. The system no longer emits, so the update
    // below adds nothing to the three particles placed by hand.
    ps.Stop(true);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
    // The count must agree with the slots filled below, since it tells the system how many of them
    // are alive.
    ps.particleCount = 3;
    const float lives[3] = {1, 5, 5};
    for (int i = 0; i < 3; ++i) {
        ps.particles[i] = Particle{};
        ps.particles[i].x = static_cast<float>(10 * (i + 1));
        ps.particles[i].life = lives[i];
    }
    // Two seconds exceed the first particle's life of 1. The last one, at x 30, moves into slot 0
    // and must be handled there in the same pass; stepping on to slot 1 at once would leave its
    // age at 0.
    ps.Update(2.0f);
    ASSERT_EQ(ps.GetParticlesAlive(), 2);
    EXPECT_EQ(ps.particles[0].x, 30) << "the last particle fills the dead one's slot";
    EXPECT_EQ(ps.particles[1].x, 20);
    EXPECT_EQ(ps.particles[0].age, 2.0f) << "the moved particle is updated in its new slot";
}

TEST_F(DrawingTest, LifetimeEndsEmissionAndParticlesFadeOut) {
    StartEngine();
    // Four per second and steps of 0.25 s make exactly one particle per update, with no remainder
    // and no rounding error in the times.
    ParticlePreset preset = StillPreset(4);
    preset.lifetime = 1.0f;
    preset.particleLifeMin = preset.particleLifeMax = 2.0f;
    preset.colorEndA = 0.0f;
    ParticleSystem ps(preset, nullptr);
    ps.Fire();
    EXPECT_EQ(ps.GetAge(), 0.0f);
    for (int i = 0; i < 3; ++i) ps.Update(0.25f);
    EXPECT_TRUE(ps.IsEmitting());
    EXPECT_EQ(ps.GetParticlesAlive(), 3);
    // The age reaches the lifetime of 1 second here, and the end is checked before emission, so
    // the count stays at 3 instead of rising to 4.
    ps.Update(0.25f);
    EXPECT_FALSE(ps.IsEmitting()) << "one second of updates";
    EXPECT_EQ(ps.GetParticlesAlive(), 3) << "no emission in the update that ends the system";
    ps.Update(1.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 3) << "living particles go on";
    // The first particle was made in the first update and not aged by it. Three updates of 0.25
    // and one of 1.0 bring it to 1.75 of its 2 seconds, leaving an alpha of 0.125.
    EXPECT_NEAR(ps.particles[0].colorA, 1.0f - 1.75f / 2.0f, 1e-5) << "fading over its own life";
    // The ages become 2.75, 2.5 and 2.25, all past the life of 2.
    ps.Update(1.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);

    ParticlePreset endless = StillPreset(4);
    ParticleSystem forever(endless, nullptr);
    forever.Fire();
    EXPECT_EQ(forever.GetAge(), PARTICLE_AGE_ENDLESS);
    forever.Update(100.0f);
    EXPECT_TRUE(forever.IsEmitting());
}

TEST_F(DrawingTest, MovingSpreadsNewParticlesOrShiftsOldOnes) {
    StartEngine();
    ParticleSystem ps(StillPreset(100), nullptr);
    ps.FireAt(0, 0);
    // Moving before the update leaves a path from 0 to 100, along which the 50 new particles are
    // placed.
    ps.MoveTo(100, 0);
    ps.Update(0.5f);
    ASSERT_EQ(ps.GetParticlesAlive(), 50);
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < ps.GetParticlesAlive(); ++i) {
        const Particle& p = ps.particles[i];
        // The 2 pixels of slack leave room for a small scatter around the path.
        EXPECT_GE(p.x, -2.0f);
        EXPECT_LE(p.x, 102.0f);
        EXPECT_LE(std::abs(p.y), 2.0f);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // The start positions vary, so the limits are wide: they only rule out particles bunched at
    // one end or in the middle.
    EXPECT_LT(minX, 30.0f) << "spread along the path";
    EXPECT_GT(maxX, 70.0f) << "spread along the path";

    const float firstX = ps.particles[0].x, firstY = ps.particles[0].y;
    // With true the living particles move along by the same step as the system, here 50 and 40.
    ps.MoveTo(150, 40, true);
    EXPECT_FLOAT_EQ(ps.particles[0].x, firstX + 50);
    EXPECT_FLOAT_EQ(ps.particles[0].y, firstY + 40);
    EXPECT_EQ(ps.prevX, 150) << "the path of the next frame starts at the new place";

    ps.Stop();
    ps.MoveTo(500, 500);
    EXPECT_EQ(ps.prevX, 500) << "a stopped system does not draw a path";
}

TEST_F(DrawingTest, RenderUsesOffsetScaleAndColours) {
    StartEngine();
    Sprite sprite(nullptr, 0, 0, 4, 4);
    sprite.SetHotSpot(2, 2);
    sprite.SetColor(0xFF00FF00);

    ParticlePreset preset = StillPreset(1);
    preset.colorStartR = 1.0f, preset.colorStartG = 0.5f, preset.colorStartB = 0.0f, preset.colorStartA = 0.5f;
    ParticleSystem plain(preset, &sprite);
    // The first system keeps its own colours although the preset changes after it was built, as
    // the first quad's colour shows.
    preset.colorStartR = -1.0f;  // keep the sprite's tint, animate alpha only
    ParticleSystem tinted(preset, &sprite);
    for (ParticleSystem* ps : {&plain, &tinted}) {
        ps->FireAt(5, 5);
        ps->Update(1.0f);
        ASSERT_EQ(ps->GetParticlesAlive(), 1);
        // Set by hand, because a new particle may start slightly off the firing point and the
        // corners below are compared exactly.
        ps->particles[0].x = 5, ps->particles[0].y = 5;
    }
    plain.offsetX = 10, plain.offsetY = 20, plain.scale = 2;

    // Both systems draw with one sprite, so their quads stay in one batch. They must be read
    // before the scene ends.
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    plain.Render();
    tinted.Render();
    const std::vector<Quad> quads = QueuedQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].v[0].x, 16);  // 10 + 5 * 2 - 2 * 2
    EXPECT_EQ(quads[0].v[0].y, 26);
    // The right edge is the left one plus the scaled width: 16 + 4 * 2.
    EXPECT_EQ(quads[0].v[2].x, 24);
    EXPECT_EQ(quads[0].v[0].col, 0x80FF8000u);
    // No offset and a scale of 1 here: 5 less the hot spot's 2.
    EXPECT_EQ(quads[1].v[0].x, 3);
    // The green comes from the sprite and only the alpha of 0.5 from the particle.
    EXPECT_EQ(quads[1].v[0].col, 0x8000FF00u);
    EXPECT_EQ(sprite.GetColor(), 0xFF00FF00u) << "the sprite's colour is restored";
    engine->Gfx_EndScene();
}

TEST_F(DrawingTest, PresetFilesOfWrongSizeNeverEmit) {
    StartEngine();
    ParticlePreset preset = StillPreset(50);
    preset.spriteSlot = 0x12345678;
    // A preset file is the raw memory of the struct, so its size decides whether it can be read.
    std::string bytes(reinterpret_cast<const char*>(&preset), sizeof preset);
    bytes += "trailing bytes are ignored";
    struct Case {
        const wchar_t* name;
        size_t size;
        // The longer file loads and emits 50; the cut-off and the empty one leave an emission of
        // 0, so nothing appears.
        int emission;
    } cases[] = {{L"preset_full.psi", bytes.size(), 50}, {L"preset_short.psi", 100, 0}, {L"preset_empty.psi", 0, 0}};
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the system opens the file.
        std::ofstream(ProgramFolderPath(c.name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(c.size));
        ParticleSystem ps(c.name, nullptr);
        EXPECT_EQ(ps.preset.emission, c.emission);
        ps.FireAt(0, 0);
        ps.Update(1.0f);
        EXPECT_EQ(ps.GetParticlesAlive(), c.emission);
    }
    // A file that does not exist behaves like an empty one: building, firing and updating still
    // work.
    ParticleSystem missing(L"no_such_preset.psi", nullptr);
    missing.Fire();
    missing.Update(1.0f);
    EXPECT_EQ(missing.GetParticlesAlive(), 0);
}
