/*
 * Builds models from markup and checks them from mesh to screen: shape volumes, error places,
 * rigs, portraits, what a camera collects, particles, floating texts and the following camera.
 * Meshes are judged by their signed volume and cameras by the WorldBatch they fill, so no window
 * is needed. Tests that involve time spawn objects, advance the engine with Step or Pass, and then
 * read the state of the components.
 */
#include "engine/animation/FloatingText.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/UIParticles.h"
#include "engine/model/MeshBuilder.h"
#include "engine/model/ModelLibrary.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Camera.h"
#include "engine/world/FollowCamera.h"
#include "engine/world/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace fh {
namespace {

class ModelTest : public EngineTest {
protected:
    ModelTest() { UseFixture("models"); }

    static std::unique_ptr<Mesh> Build(std::string_view shapes) {
        return BuildModelMesh(
            ModelLibrary::Resolve(Markup::Parse("test.xml", fmt::format("<Model>\n{}</Model>", shapes))).root);
    }

    /// Positive only when the faces point outward.
    static float Volume(const Mesh& mesh) {
        // Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh
        // the parts outside the body cancel, so a box moved to x = 3 still gives 6, while a hole
        // or a reversed face changes the sum.
        float volume = 0;
        for (const Face& face : mesh.faces) {
            const auto& [a, b, c] = face.corners;
            volume += glm::dot(mesh.points[a], glm::cross(mesh.points[b], mesh.points[c])) / 6;
        }
        return volume;
    }

    // The camera stands 10 units in front of the origin, and the depths expected in the tests
    // follow from that.
    static Ref<Camera> SpawnCamera() {
        return Spawn(R"(<Object tag="MainCamera" position="0 0 -10"><Camera _fieldOfView="60"/></Object>)")
            ->GetComponent<Camera>();
    }

    static WorldBatch SeenBy(const Camera& camera) {
        WorldBatch batch;
        batch.Collect(camera, 1);
        return batch;
    }
};

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardHoweverTheyAreWritten) {
    // Mirroring in x and y makes four unit boxes, whose reflected faces have to be turned round
    // again. Growing by 2 gives edges of 1, 2 and 4, so 1 + 8 + 64. Four sides make a square that
    // fills its size: the cone is 2 * 2 * 3 / 3 = 4. The L-shaped plate is listed in both
    // directions and must give 3 either way. The ridged plate shrinks to a point, a third of 3.
    const std::pair<const char*, float> cases[] = {
        {R"(<Box at="3 0 0" size="1 2 3"/>)", 6},
        {R"(<Box at="3 0 0" mirror="x y"/>)", 4},
        {R"(<Box repeat="3" step="0 4 0" grow="2"/>)", 1 + 8 + 64},
        {R"(<Cone size="2 3 2" sides="4"/>)", 4},
        {R"(<Lathe profile="1 2, 1 0" sides="4"/>)", 8},
        {R"(<Tube path="0 1 0 .5, 3 1 0 .5" sides="4" smooth="2"/>)", 3},
        {R"(<Plate outline="0 0, 2 0, 2 1, 1 1, 1 2, 0 2" depth="1"/>)", 3},
        {R"(<Plate outline="0 2, 1 2, 1 1, 2 1, 2 0, 0 0" depth="1"/>)", 3},
        {R"(<Plate outline="0 0, 0 3, 1 3, 1 0" depth="1" ridge=".5 1"/>)", 1},
        {R"(<Scatter use="SampleCube" count="5" area="9 9"/>)", 5},
    };
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(Volume(*Build(shape)), volume, 0.01) << shape;
}

TEST_F(ModelTest, MistakesNameTheirPlace) {
    // The first literal needs the x delimiter because its text contains a bracket followed by a
    // quote, which would end a plain raw string.
    for (const char* shape : {R"x(<Box color="$(missing)"/>)x", R"(<Box color="nocolour"/>)", R"(<Box sise="1"/>)",
                              R"(<Box size="1 2"/>)", R"(<Tube path="0 0 0 1"/>)", R"(<Group use="Nothing"/>)"}) {
        // A shape that builds without complaint is a failure in itself. An exception of another
        // type is not caught here and fails the test too.
        try {
            Build(shape);
            ADD_FAILURE() << shape;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("test.xml:2")) << error.what();
        }
    }
}

TEST_F(ModelTest, AModelFillsInItsRigAndBecomesObjects) {
    const Ref<GameObject> object =
        Spawn(R"(<Object><Model use="Sample"><Bone name="ArmL"><Object name="Ring"/></Bone></Model></Object>)");
    const Transform& root = object->GetTransform();
    // The Bone element puts Ring into the model's own ArmL, where no Claw is left. ArmR, which the
    // markup does not mention, keeps its Claw, though switched off.
    EXPECT_FALSE(root.FindDescendant("Hat"));
    EXPECT_FALSE(root.Find("Model/Body/ArmR/Claw")->IsActiveSelf());
    EXPECT_FALSE(root.Find("Model/Body/ArmL/Claw"));
    EXPECT_EQ(root.Find("Model/Body/ArmL/Ring")->GetPosition(), Vec3(-2, 2, 0));

    const Ref<Mesh> arm = root.FindDescendant("ArmL")->GetComponent<MeshRenderer>()->GetMesh();
    EXPECT_FLOAT_EQ(arm->center.x, -1);
    EXPECT_EQ(arm->faces.at(0).colors[0], (Color{0, 0.5f, 0, 1}));
    // The sum is 8.128. Each of the two small terms adds 0.064, far more than the tolerance, so
    // losing either would show.
    EXPECT_NEAR(Volume(*Assets::Load<Mesh>("Sample")), 8 * (1 + 2 * 0.008), 0.001);
}

TEST_F(ModelTest, APortraitIsFramedAndOutlined) {
    const Bitmap picture = Assets::Load<Sprite>("Sample_icon")->Rasterize(100, 100);
    // At gives the channels of a pixel in the order red, green, blue, alpha. The picture is clear
    // near one edge, opaque and greenish in the middle, and strongly blue at the side, where the
    // outline runs.
    EXPECT_EQ(picture.At(50, 5)[3], 0);
    EXPECT_EQ(picture.At(50, 50)[3], 255);
    EXPECT_GT(picture.At(50, 50)[1], 150);
    EXPECT_GT(picture.At(3, 50)[2], 200);
}

TEST_F(ModelTest, ACameraSeesOnlyFrontFacesInItsViewRangeAndLayers) {
    const Ref<Camera> camera = SpawnCamera();
    // Of these five cubes the first alone may be seen. The others are, in turn, far to the side,
    // behind the camera, inactive, and below an object on another layer.
    Spawn(R"(<Object>
      <Object><MeshRenderer _mesh="SampleCube"/></Object>
      <Object position="50 0 0"><MeshRenderer _mesh="SampleCube"/></Object>
      <Object position="0 0 -20"><MeshRenderer _mesh="SampleCube"/></Object>
      <Object active="false"><MeshRenderer _mesh="SampleCube"/></Object>
      <Object layer="1"><Object><MeshRenderer _mesh="SampleCube"/></Object></Object>
    </Object>)");
    const WorldBatch batch = SeenBy(*camera);
    // A cube seen head on shows one face: two triangles with three corners each. More than six
    // entries would mean that back faces or another cube got through.
    ASSERT_EQ(batch.Opaque().size(), 6u);
    // Depth is measured from the camera: 10 units to the centre of the cube, less half its edge. A
    // far clip of 5 therefore removes it.
    EXPECT_FLOAT_EQ(batch.Opaque()[0].position.z, 9.5f);
    camera->SetFarClip(5);
    EXPECT_TRUE(SeenBy(*camera).Opaque().empty());

    const Vec3 point(2, 1, 0);
    const Vec3 onScreen = camera->WorldToScreen(point);
    EXPECT_GT(onScreen.x, camera->GetPixelRect().Center().x);
    // Goes to the screen and back. The ray need not start at the camera's position, so the
    // direction is compared with the line from the ray's own origin to the point.
    const CameraRay ray = camera->ScreenPointToRay(Vec2(onScreen));
    EXPECT_LT(glm::distance(ray.direction, Normalized(point - ray.origin)), 1e-4f);
}

TEST_F(ModelTest, MaterialAndFlashReachTheRenderersBelow) {
    const Ref<Camera> camera = SpawnCamera();
    // The parent has a material but no mesh and the child a mesh but no material, so any colour
    // that is drawn must have come down from the parent.
    const Ref<MeshRenderer> top =
        Spawn(
            R"(<Object><MeshRenderer _material="SampleRed"/><Object><MeshRenderer _mesh="SampleCube"/></Object></Object>)")
            ->GetComponent<MeshRenderer>();
    top->Flash();
    // The red material has no green of its own, so green above 100 can only come from the flash.
    // Half a second later it must be gone without a trace.
    EXPECT_GT(SeenBy(*camera).Opaque().at(0).color.g, 100);
    Pass(0.5);
    EXPECT_EQ(SeenBy(*camera).Opaque().at(0).color, glm::u8vec4(128, 0, 0, 255));
}

TEST_F(ModelTest, AnEffectPlaysAsOneAtItsOwnSpeedAndEnds) {
    const Ref<GameObject> effect = Spawn(R"(<Object><ParticleSystem _mesh="SampleCube" _burst="3" _life="0.5"/>
      <Object><ParticleSystem _mesh="SampleCube" _rate="10" _life="2"/></Object></Object>)");
    const std::vector<Ref<ParticleSystem>> systems = effect->GetComponentsInChildren<ParticleSystem>();
    // Lets the burst appear before time is stopped; the count of 3 below depends on it.
    Step();
    // Set on the parent alone, yet the child must stand still too: in three seconds at its rate of
    // 10 it would otherwise have emitted plenty.
    systems[0]->SetPlaybackSpeed(0);
    Pass(3);
    EXPECT_EQ(systems[0]->ParticleCount(), 3);
    EXPECT_EQ(systems[1]->ParticleCount(), 0);

    systems[0]->SetPlaybackSpeed(2);
    // At double speed this is 1.5 seconds of effect time. The burst, which lives 0.5, is over,
    // while the child's particles live 2 and are still there.
    Pass(0.75);
    EXPECT_FALSE(systems[0]->IsPlaying());
    EXPECT_NEAR(systems[1]->ParticleCount(), 10, 1);

    // Switching the effect off and on starts it afresh: a new burst of 3, and nothing left of the
    // child's earlier particles.
    effect->SetActive(false);
    effect->SetActive(true);
    Step();
    EXPECT_EQ(systems[0]->ParticleCount(), 3);
    EXPECT_EQ(systems[1]->ParticleCount(), 0);
}

TEST_F(ModelTest, InterfaceParticlesFollowTheirRateAndStartAfreshWhenReused) {
    const Ref<UIParticles> burst =
        Spawn(R"(<Object size="10 10"><UIParticles _rateSeconds="0.1"/></Object>)")->GetComponent<UIParticles>();
    // The second round asks for fewer than the first, so any particle left over from the 7 would
    // show in the count of 3.
    for (const int rate : {7, 3}) {
        burst->SetActive(false);
        burst->SetRate(static_cast<float>(rate));
        burst->SetActive(true);
        burst->Play();
        Pass(0.2);
        EXPECT_EQ(burst->ParticleCount(), rate);
    }
    Pass(0.3);
    EXPECT_EQ(burst->ParticleCount(), 0);
}

TEST_F(ModelTest, FloatingTextsGoToTheirPresetMakeWayAndEnd) {
    const Ref<FloatingText> hits =
        Spawn(R"(<Object><FloatingText _preset="hit" _limit="2"/></Object>)")->GetComponent<FloatingText>();
    for (const char* text : {"1", "2", "3"})
        FloatingText::Show("hit", text, Vec3(0), Color{});
    // No object here has the preset "other", so this text must not turn up among the hits. The
    // limit of 2 has already pushed out "1", the oldest.
    FloatingText::Show("other", "4", Vec3(0), Color{});
    EXPECT_EQ(hits->Texts(), (std::vector<std::string>{"2", "3"}));
    Pass(1);
    EXPECT_TRUE(hits->Texts().empty());
}

TEST_F(ModelTest, TheCameraEasesAfterItsTargetCutsAfterAJumpAndSettlesAfterAShake) {
    const Ref<GameObject> rig =
        Spawn(R"(<Object tag="MainCamera"><Camera/><FollowCamera _offset="0 0 -10"/><CameraShake/></Object>)");
    Transform& target = GameObject::Create("Target")->GetTransform();
    rig->GetComponent<FollowCamera>()->SetFollow(&target);
    Step();
    target.SetPosition({2, 0, 0});
    Step();
    // One frame covers roughly a tenth of the 2 units, so the camera eases. The jump of 98 that
    // follows is taken whole within one frame, and the position is compared exactly, offset
    // included.
    EXPECT_NEAR(rig->GetTransform().GetPosition().x, 0.2f, 0.1f);
    target.SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(rig->GetTransform().GetPosition(), Vec3(100, 0, -10));

    // Taken once the camera has caught up with its target, so that any later change of the view
    // comes from the shake. Afterwards the matrix must be exactly the same again, with no drift
    // left.
    const Mat4 calm = Camera::Main()->View();
    rig->GetComponent<CameraShake>()->GenerateImpulse(0.2f);
    Step();
    EXPECT_NE(Camera::Main()->View(), calm);
    Pass(1);
    EXPECT_EQ(Camera::Main()->View(), calm);
}

} // namespace
} // namespace fh
