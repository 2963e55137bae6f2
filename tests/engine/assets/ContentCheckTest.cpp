/*
 * Runs ContentCheck over the planted fixture and compares the complete list of messages it
 * returns. Ledger and its LedgerRow describe their fields by name, so a misspelt key or a value of
 * the wrong type can be reported against the type that should have held it.
 */
#include "engine/assets/ContentCheck.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace fh {

/// Outside the anonymous namespace, so that messages name it plainly.
struct LedgerRow {
    static void Describe(Type<LedgerRow>& type) {
        type.Field("name", &LedgerRow::name);
        type.Field("amount", &LedgerRow::amount);
    }

    std::string name;
    int amount = 0;
};

namespace {

class Ledger : public Component {
public:
    static void Describe(Type<Ledger>& type) {
        type.Field("rows", &Ledger::_rows);
        type.Field("total", &Ledger::_total);
    }

private:
    std::vector<LedgerRow> _rows;
    int _total = 0;
};

const RegisterType<Ledger, Component> kLedger("Ledger");

class ContentCheckTest : public EngineTest {};

TEST_F(ContentCheckTest, ListsEveryMistakeOfEveryTableWithItsLine) {
    UseFixture("planted");
    // ElementsAre fixes the order and the number of messages, so one too many fails as well. Row 2
    // of spring gives two messages for one line, which shows that the check goes on after a first
    // mistake.
    EXPECT_THAT(ContentCheck::Run(),
                testing::ElementsAre("tables/autumn.json:3: totl: Ledger has no such field",
                                     "tables/spring.json:3: rows/0/amont: LedgerRow has no such field",
                                     "tables/spring.json:5: rows/2/amount: expected a number, found \"two\"",
                                     "tables/spring.json:5: rows/2/nme: LedgerRow has no such field",
                                     "tables/spring.json:6: rows/3/colour: LedgerRow has no such field"));
}

} // namespace
} // namespace fh
