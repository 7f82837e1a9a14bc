// The three data-exchange routines on real widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "app/DataExchange.h"

namespace velmora {
namespace {

// The flag gives the direction: false writes the value into the widget, true reads it back.
// Calling setText() again would move the cursor to the end, so a cursor still at 1 shows that an
// equal text is not written a second time.
TEST(DataExchange, TextIsReplacedOnlyWhenItDiffers) {
    QLineEdit edit;
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    std::string value = "12";
    DDX_Text(false, edit, value);
    EXPECT_EQ(edit.text(), "12");
    edit.setCursorPosition(1);
    DDX_Text(false, edit, value);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(edit.cursorPosition(), 1);  // untouched
    edit.setText("  7 x");
    DDX_Text(true, edit, value);
    EXPECT_EQ(value, "  7 x");
}

TEST(DataExchange, CheckTicksOnlyForOneOrTwoAndResetsValuesOutOfRange) {
    struct Case {
        int value;
        bool ticked;
        int valueAfter;
    };
    const Case cases[] = {{0, false, 0}, {1, true, 1}, {2, true, 2}, {3, false, 0}, {-1, false, 0}, {100, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        QCheckBox box;
        // Starts from the opposite state, so the expected tick can only come from the exchange.
        box.setChecked(!c.ticked);
        int value = c.value;
        DDX_Check(false, box, value);
        EXPECT_EQ(box.isChecked(), c.ticked);
        EXPECT_EQ(value, c.valueAfter);
        // Reading back knows just ticked or not: a 2 that was shown as ticked returns as 1.
        DDX_Check(true, box, value);
        EXPECT_EQ(value, c.ticked ? 1 : 0);
    }
}

TEST(DataExchange, ListSelectsTheFirstItemBeginningWithTheTextIgnoringCase) {
    struct Case {
        const char* text;
        int before;  // selection before the exchange
        int after;
    };
    // The search runs from the top, whatever is selected: "1" picks "10" at 2 although "15" at 3
    // was selected and matches too. It compares beginnings, so "5" finds "50" at 10 and not "05"
    // at 1. Without a match ("13", or "505", longer than "50") the selection stays, while the
    // empty text begins every item and picks 0.
    const Case cases[] = {
        {"5", -1, 10},  {"50", -1, 10}, {"0", -1, 0},  {"00", -1, 0},  {"1", 3, 2},
        {"13", -1, -1}, {"13", 4, 4},   {"x", 7, 7},   {"ab", -1, 12}, {"AB", -1, 12},
        {"aBc", 1, 12}, {"abd", 1, 13}, {"505", 5, 5}, {"", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.before));
        QComboBox list;
        list.addItems({"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "Abc", "abd"});
        list.setCurrentIndex(c.before);
        std::string value = c.text;
        DDX_CBString(false, list, value);
        EXPECT_EQ(list.currentIndex(), c.after);
        EXPECT_EQ(value, c.text);
    }
}

TEST(DataExchange, ListReadsBackTheSelectedItemOrNothing) {
    QComboBox list;
    list.addItems({"1", "2", "12"});
    // A leftover value must be cleared when nothing is selected, not kept.
    std::string value = "stale";
    list.setCurrentIndex(-1);
    DDX_CBString(true, list, value);
    EXPECT_EQ(value, "");
    list.setCurrentIndex(2);
    DDX_CBString(true, list, value);
    EXPECT_EQ(value, "12");
}

}  // namespace
}  // namespace velmora
