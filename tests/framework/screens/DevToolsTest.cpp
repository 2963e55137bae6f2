/*
 * Drives the developer tools panel by simulated taps and checks that they change the marked
 * members of a live component. Cart declares one option of each kind through attributes. Setting
 * up a cart creates its options, the panel shows them in named groups, and changed values are
 * stored so that the next cart starts with them. The input debugger is tested separately against
 * the global switch that enables the tools.
 */
#include "framework/screens/devtools/DevToolsInternal.h"
#include "framework/screens/devtools/DevToolsUi.h"
#include "framework/screens/devtools/InputDebugger.h"
#include "platform/storage/Preferences.h"
#include "tests/support/InterfaceTest.h"

namespace fh {
namespace {

enum class Gait { Walk, Gallop };
constexpr std::string_view EnumNames(Gait) {
    return "Walk Gallop";
}

// Its options fall into two groups, Cart.tuning and Barn. The dropdown takes its choices from
// cargoes and names Ring as the method to call on a change, so rings counts cargo changes as well
// as taps on the bell.
class Cart : public Component {
public:
    static void Describe(Type<Cart>& type) {
        type.Field("speed", &Cart::speed).With(DevToolsSliderAttribute{{"Cart.tuning", "Speed"}, 0, 0, 10});
        type.Field("load", &Cart::load).With(DevToolsInputAttribute{{"Cart.tuning", "Load"}});
        type.Field("lamp", &Cart::lamp).With(DevToolsToggleAttribute{{"Barn", "Lamp"}, true});
        type.Field("cargo", &Cart::cargo).With(DevToolsDropdownAttribute{{"Barn", "Cargo"}, "cargoes", "Ring"});
        type.Field("cargoes", &Cart::cargoes);
        Reflect(type).Property("Gait", &Cart::GetGait, &Cart::SetGait).With(DevToolsEnumAttribute{{"Barn", "Gait"}});
        type.Method("Ring", &Cart::Ring).With(DevToolsButtonAttribute{{"Barn", "Bell"}});
    }

    Gait GetGait() const { return gait; }
    void SetGait(Gait value) { gait = value; }
    void Ring() { ++rings; }

    int speed = 1;
    std::int16_t load = 4;
    bool lamp = false;
    std::string cargo = "hay";
    std::vector<std::string> cargoes{"hay", "ale"};
    Gait gait = Gait::Walk;
    int rings = 0;
};

const RegisterType<Cart, Component> kCart("Cart");

class DevToolsTest : public InterfaceTest {
protected:
    DevToolsTest() {
        Spawn("<Object><CoreDependencyContext/></Object>");
        panel = Spawn("<Object use='DevTools'/>")->GetComponent<DevToolsUi>();
    }

    // Setup runs on the finished component and applies the stored values, so a second cart can
    // differ from the defaults below.
    static Ref<Cart> NewCart() {
        const Ref<Cart> cart = GameObject::Create("cart")->AddComponent<Cart>();
        DevToolsInternal::SetupDevTools(*cart);
        return cart;
    }

    // Returns the first option of the given kind, or null if there is none. This is unambiguous
    // only as long as Cart marks a single member per kind.
    template <class Kind>
    static std::shared_ptr<Kind> OptionOf(const Cart& cart) {
        for (const auto& option : DevToolsInternal::OptionsOf(cart)) {
            if (const auto found = std::dynamic_pointer_cast<Kind>(option))
                return found;
        }
        return nullptr;
    }

    Ref<DevToolsUi> panel;
};

TEST_F(DevToolsTest, TapsChangeMarkedMembersAndTheNextObjectRemembers) {
    DevToolsUi::DevToolsEnabled = true;
    const Ref<Cart> cart = NewCart();
    DevToolsInternal::RegisterDevToolsUiInstance(panel);
    // The slider and the input are not added by hand, yet they are tapped below, so setup and
    // registration alone bring them to the panel.
    panel->AddToggleOption(OptionOf<DevToolsToggleInternal>(*cart));
    panel->AddDropdownOption(OptionOf<DevToolsDropdownInternal>(*cart));
    panel->AddEnumOption(OptionOf<DevToolsEnumInternal>(*cart));
    panel->AddButtonOption(OptionOf<DevToolsButtonInternal>(*cart));
    Step(3);
    EXPECT_EQ(panel->GetOptionSet("Barn")->GetTransform().GetSiblingIndex(), 0);
    // The title shows only the part of the group name before the dot.
    EXPECT_EQ(TextOf("Cart.tuning/Title"), "Cart");

    // The tap lands halfway along the range from 0 to 10 and gives 5.
    Tap("Speed/Bar");
    Tap("Load/Field");
    // The digit is appended to the existing 4, which makes 42.
    player.Type("2");
    Tap("Lamp/Switch");
    Tap("Cargo/Choice");
    Tap(Reading("ale"));
    Tap("Gait/Choice");
    Tap(Reading("Gallop"));
    Tap("Bell/Run");
    EXPECT_EQ(cart->gait, Gait::Gallop);
    // One ring comes from choosing ale and one from the bell.
    EXPECT_EQ(cart->rings, 2);

    const Ref<Cart> next = NewCart();
    // The new cart takes over the stored values instead of 1, 4, false and hay.
    EXPECT_EQ(std::tuple(next->speed, next->load, next->lamp, next->cargo), std::tuple(5, 42, true, "ale"));
    Tap("Lamp/Switch");
    // Back at its initial false, the lamp leaves no stored entry. The key joins the group and the
    // option name.
    EXPECT_FALSE(Platform::Get<Preferences>().HasKey("DevTools-BarnLamp"));

    // The group disappears from the panel even though the second cart still exists.
    DevToolsInternal::CleanUpDevTools(*cart);
    EXPECT_FALSE(panel->GetOptionSet("Barn"));
}

TEST_F(DevToolsTest, TheInputDebuggerShowsOnlyWhileTheToolsAreOn) {
    const Ref<InputDebugger> debugger = panel->GetComponentInChildren<InputDebugger>();
    // Asking for visibility has no effect while the tools are disabled, so the test needs the flag
    // to be off at its start. The request is repeated once the flag is on.
    debugger->SetDevToolsVisible(true);
    Step();
    EXPECT_FALSE(Sees("Readout"));

    DevToolsUi::DevToolsEnabled = true;
    debugger->SetDevToolsVisible(true);
    Tap("GraphicsTab");
    EXPECT_EQ(TextOf("WorldHit"), "Raycast: NONE");
    // The tap on the tab has just hit an interface element, while nothing in the world lies under
    // it.
    EXPECT_NE(TextOf("InterfaceHit"), "EventSystem: NONE");
}

} // namespace
} // namespace fh
