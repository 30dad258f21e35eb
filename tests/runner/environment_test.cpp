/*
 * Tests how the device's quality tier is chosen and how the environment presets, the rain and two
 * small widgets behave. Most tests load a scene written inline as QML, fetch its objects with
 * first(), and drive them by direct calls or by step(). The tier is shared state that outlives a
 * scene, so presets() sets it anew each time. Rain depends on both: the preset must ask for it and
 * the tier must be high.
 */
#include "platform/pref_store.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/world/environment/environment_changer.h"
#include "runner/world/environment/quality_tier.h"
#include "runner/world/widgets/fill_with_edge.h"
#include "runner/world/widgets/rotation_script.h"
#include "support/scene_test.h"

namespace {

using Path = RenderQuality::Path;

DeviceInfo device(int processors, int memory, int graphicsMemory, bool editor = false) {
    return {{}, {}, processors, memory, graphicsMemory, editor};
}

class Environment : public SceneTest {
protected:
    /// Day, two evenings that differ in their fog, and a rainy night.
    EnvironmentChangerScript& presets(bool highEnd) {
        // The four fog distances serve as name tags: by reading fogEnd, a test can tell which
        // preset is active, even between the two evenings.
        load(R"(SkyMaterial { id: sky }
            EnvironmentChangerScript { _environments: [
                EnvironmentScript { _skyBoxMat: sky; _fogEnd: 1; _current_environmentState: EnvironmentScript.Day },
                EnvironmentScript { _skyBoxMat: sky; _fogEnd: 2; _current_environmentState: EnvironmentScript.Evening },
                EnvironmentScript { _skyBoxMat: sky; _fogEnd: 3; _current_environmentState: EnvironmentScript.Evening },
                EnvironmentScript { _skyBoxMat: sky; _fogEnd: 4; _current_environmentState: EnvironmentScript.Night
                                    _enableRain: true } ] })");
        QualityTier::setUp(device(highEnd ? 8 : 2, 8000, 4000), false);
        return *first<EnvironmentChangerScript>();
    }
};

TEST_F(Environment, TheTierFollowsProcessorsAndMemory) {
    const RenderQuality high{true, Path::Deferred, true, true, 3};
    const RenderQuality middle{.path = Path::Forward};
    const RenderQuality low{.path = Path::VertexLit};
    const struct {
        // The rows step over each border by one. High needs 4 processors, 5000 memory and 2048
        // graphics memory, so 3, 4999 or 2047 gives middle. Middle needs 2500 and 1024, so 2499 or
        // 1023 gives low. In the editor the flag decides and the hardware does not; elsewhere the
        // flag has no effect.
        DeviceInfo device;
        bool editorHighEnd;
        RenderQuality expected;
    } cases[] = {
        {device(4, 5000, 2048), false, high},      {device(3, 8000, 4096), true, middle},
        {device(8, 4999, 4096), false, middle},    {device(8, 5000, 2047), false, middle},
        {device(8, 2500, 1024), false, middle},    {device(8, 2499, 4096), false, low},
        {device(8, 3000, 1023), false, low},       {device(8, 8000, 4096, true), false, middle},
        {device(2, 3000, 1024, true), true, high},
    };
    launch();
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        QualityTier::setUp(row.device, row.editorHighEnd);
        EXPECT_EQ(QualityTier::renderQuality(), row.expected);
        // The default of -1 equals neither 0 nor 1, so a key that was never written fails the
        // comparison.
        EXPECT_EQ(PrefStore::GetInt("SETTINGHIGHEND", -1), row.expected == high);
        EXPECT_EQ(PrefStore::GetInt("SETTINGVERYLOWEND", -1), row.expected == low);
    }
}

TEST_F(Environment, WipingThePreferencesDoesNotDemoteTheDevice) {
    launch({"--tier", "high"});
    PrefStore::DeleteAll();
    EXPECT_TRUE(QualityTier::isHighEnd());
}

TEST_F(Environment, RunsTakeThePresetsInTurnAndTheLaterOfTwinsWins) {
    EnvironmentChangerScript& changer = presets(true);
    // Five runs over four presets: the counter stops at both evenings, but each time the later one
    // with fog 3 is used, so 2 never appears. The fifth run starts again with the day.
    for (const float expected : {1.0F, 3.0F, 3.0F, 4.0F, 1.0F}) {
        changer.updateEnvironment();
        EXPECT_EQ(changer.preset()->fogEnd, expected);
    }

    changer.test = true;
    changer.testEnvironemnt = EnvironmentScript::Night;
    step(2);
    EXPECT_EQ(changer.preset()->fogEnd, 4);
    // Five updates over four presets left the counter at 1. Picking a preset by hand through the
    // test switch must not move it.
    EXPECT_EQ(changer.envCtr, 1);
}

TEST_F(Environment, ItRainsOnlyOnAHighEndDeviceInTheRainyPresetAndOutsideTunnels) {
    for (const bool highEnd : {true, false}) {
        EnvironmentChangerScript& changer = presets(highEnd);
        for (int run = 0; run < 5; ++run) {
            // The rainy night is the fourth preset, hence run 3; run 4 is the day again. Switching
            // the effect back on after a tunnel must not bring rain to a preset that has none.
            const bool rainy = highEnd && run == 3;
            changer.updateEnvironment();
            EXPECT_EQ(changer.rainOn(), rainy);
            changer.SetRainEffect(false);
            EXPECT_FALSE(changer.rainOn());
            changer.SetRainEffect(true);
            EXPECT_EQ(changer.rainOn(), rainy);
        }
    }
}

TEST_F(Environment, ARunnerSceneKnowsItsTierBeforeItsFirstPreset) {
    launch({"--tier", "high"});
    step();
    // As at the first start of the app, when no scene has taken the tier yet.
    QualityTier::setUp(device(2, 8000, 4000), false);
    add(R"(RunnerScene {
            _envChangerObj: EnvironmentChangerScript { _environments: [
                EnvironmentScript { _skyBoxMat: SkyMaterial {} _enableRain: true } ] } })");
    step();
    // The launch option says high while the tier was just set lower. The scene has to restore it
    // before it applies its first preset, or the rain would stay off.
    EXPECT_TRUE(QualityTier::isHighEnd());
    EXPECT_TRUE(first<Runner_SceneManager>()->envChangerObj->rainOn());
}

TEST_F(Environment, WidgetsSpinAndFill) {
    load(R"(RotationScript { _autoRotate: true; _speed: 90; _aboutX: true; _aboutZ: true }
            FillWithEdge { _val: 50; _bar: ImageWidget {} _upperBar: ImageWidget { fillAmount: 0.8 } _pointer: Item {} })");
    step(30);
    // Thirty steps are half a second, so 90 degrees per second give 45 about x and z and leave y
    // alone. The bar shows 50 percent of the upper bar's 0.8, which is 0.4, and the pointer turns
    // by 0.4 of -360 degrees, which is -144.
    EXPECT_LT(first<rotationScript>()->localEulerAngles().distanceToPoint({45, 0, 45}), 0.01);
    EXPECT_FLOAT_EQ(first<FillWithEdge>()->bar->fillAmount(), 0.4F);
    EXPECT_NEAR(first<FillWithEdge>()->pointer->rotation(), -144, 0.01);
}

} // namespace
