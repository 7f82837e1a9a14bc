// Dialogs made from their templates: dialog units, layout, tab order, list
// items, window buttons, and the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/CAboutDlg.h"
#include "app/DialogBuilder.h"
#include "app/DialogUnits.h"
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

namespace velmora {
namespace {

using res::ControlKind;

// Dereferences the lookup's result, so the id must belong to an existing template; an unknown id
// such as 101 yields null.
const res::DialogTemplate& Template(unsigned id) { return *res::FindDialogTemplate(id); }

QFont FontOfSize(int points) {
    QFont font = DialogFont();
    font.setPointSize(points);
    return font;
}

// Large unit counts keep rounding out of the way: 400 horizontal units are 100 average letter
// widths and 800 vertical units 100 font heights, so half a pixel of rounding is spread over 100
// base units. The 1e-9 allows for floating-point error.
TEST(DialogUnits, AreAQuarterOfTheAverageWidthAndAnEighthOfTheHeight) {
    for (const int points : {8, 11, 20}) {
        SCOPED_TRACE(points);
        const QFont font = FontOfSize(points);
        const DialogUnits units(font);
        const QFontMetricsF metrics(font);
        const double letters =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        EXPECT_NEAR(units.ToPixelsX(400), 100 * letters, 0.5 + 1e-9);
        EXPECT_NEAR(units.ToPixelsY(800), 100 * metrics.height(), 0.5 + 1e-9);
        EXPECT_EQ(units.ToPixels(128, 169), QSize(units.ToPixelsX(128), units.ToPixelsY(169)));
        EXPECT_EQ(units.ToPixelsX(0), 0);
    }
}

TEST(DialogUnits, RoundToTheNearestPixel) {
    const DialogUnits units(FontOfSize(8));
    for (int x = 1; x < 40; ++x) {
        SCOPED_TRACE(x);
        const double exact = x * units.BaseWidth() / 4.0;
        EXPECT_LE(std::abs(units.ToPixelsX(x) - exact), 0.5);
        const double exactY = x * units.BaseHeight() / 8.0;
        EXPECT_LE(std::abs(units.ToPixelsY(x) - exactY), 0.5);
    }
}

// Touching edges must round to the same pixel, so a size has to follow from its two edges. With a
// base width of 7.3 and x = 2, the left edge is 3.65, rounded to 4, and the shared edge 16.425,
// rounded to 16. The width must then be 12, although 7 units alone are 12.775 and would round to
// 13.
TEST(DialogUnits, RectanglesThatTouchInUnitsTouchInPixels) {
    const DialogUnits units(7.3, 13.6);
    for (int x = 0; x < 30; ++x) {
        SCOPED_TRACE(x);
        const QRect left = units.ToPixels(x, x, 7, 5);
        const QRect right = units.ToPixels(x + 7, x + 5, 3, 3);
        EXPECT_EQ(left.x() + left.width(), right.x());
        EXPECT_EQ(left.y() + left.height(), right.y());
    }
}

// The widening rule on small arrangements: the first control needs `need` pixels
// along the axis; the base that comes out must give it exactly enough room.
TEST(DialogUnits, WidenUntilTheTightestControlHoldsWhatItShows) {
    struct Case {
        const char* what;
        Axis axis;
        std::vector<QRect> places;  // dialog units; the first one is measured
        int need;                   // pixels
        int roomEnd;                // where its room must end, in dialog units
    };
    const QSize dialog(100, 100);
    // A neighbour limits the room only if it lies mainly along the measured axis. In the fifth
    // case the first control ends at (30, 18) and the other starts at (35, 60): 5 units beside but
    // 42 below, so the room runs on to the dialog's edge at 100. A frame around the control limits
    // it by its own far edge, 5 + 40 = 45.
    const Case cases[] = {
        {"a label and the field to its right", Axis::Horizontal, {{10, 10, 20, 8}, {32, 9, 20, 12}}, 80, 32},
        {"the same need with the field further off", Axis::Horizontal, {{10, 10, 20, 8}, {60, 9, 20, 12}}, 80, 60},
        {"nothing beside it: the dialog's edge", Axis::Horizontal, {{10, 10, 20, 8}, {10, 30, 80, 8}}, 200, 100},
        {"inside a frame: the frame's edge", Axis::Horizontal, {{10, 10, 20, 8}, {5, 5, 40, 40}}, 150, 45},
        {"a neighbour further below than beside", Axis::Horizontal, {{10, 10, 20, 8}, {35, 60, 20, 8}}, 200, 100},
        {"two rows", Axis::Vertical, {{10, 10, 20, 10}, {10, 24, 20, 10}}, 40, 24},
        {"a neighbour further beside than below", Axis::Vertical, {{10, 10, 20, 10}, {60, 22, 20, 10}}, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double fontBase = c.axis == Axis::Horizontal ? 6.0 : 13.0;
        // The other controls need nothing, so the first one alone decides the base.
        const std::vector<int> needs{c.need, 0};
        const double base = BaseThatHolds(c.axis, fontBase, dialog, c.places, needs);
        // Converts through DialogUnits to include its pixel rounding; the base of the other axis
        // is a filler that does not affect the result.
        const auto edge = [&](double b, int units) {
            const DialogUnits u = c.axis == Axis::Horizontal ? DialogUnits(b, 13) : DialogUnits(6, b);
            return c.axis == Axis::Horizontal ? u.ToPixelsX(units) : u.ToPixelsY(units);
        };
        const int start = c.axis == Axis::Horizontal ? c.places[0].x() : c.places[0].y();
        // In the first case the room runs from 10 to 32, 22 units. At the font's base of 6 that is
        // 33 pixels, too few for 80, so the base has to grow to about 80 * 4 / 22 = 14.5.
        EXPECT_LE(edge(base, start) + c.need, edge(base, c.roomEnd));
        // No wider than it takes.
        EXPECT_GT(edge(base * 0.95, start) + c.need, edge(base * 0.95, c.roomEnd));
    }
    // A control that fits already leaves the font's base alone.
    EXPECT_EQ(BaseThatHolds(Axis::Horizontal, 6.0, dialog, {{10, 10, 20, 8}}, {20}), 6.0);
}

TEST(DialogTemplates, HoldTheListsItemsInOrderAndNothingElse) {
    const res::DialogTemplate& main = Template(res::IDD_TIMER_DIALOG);
    const std::vector<std::string_view> minutes{"00", "05", "10", "15", "20", "25",
                                                "30", "35", "40", "45", "50", "55"};
    const std::vector<std::string_view> hours{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    for (const res::ControlTemplate& control : main.controls) {
        SCOPED_TRACE(control.id);
        const std::vector<std::string_view> items(control.items.begin(), control.items.end());
        if (control.id == res::IDC_START_MINUTE || control.id == res::IDC_END_MINUTE) {
            EXPECT_EQ(items, minutes);
        } else if (control.id == res::IDC_START_HOUR || control.id == res::IDC_END_HOUR) {
            EXPECT_EQ(items, hours);
        } else {
            EXPECT_TRUE(items.empty());
        }
    }
    // Fixed totals: adding or removing a control in either template means changing these numbers
    // too.
    EXPECT_EQ(main.controls.size(), 23U);
    EXPECT_EQ(Template(res::IDD_ABOUTBOX).controls.size(), 4U);
    EXPECT_EQ(res::FindDialogTemplate(101), nullptr);
    EXPECT_EQ(main.FindControl(res::kNoControlId), nullptr);
}

// Each test gets a freshly built dialog that is never shown. The members initialise in the order
// they are declared, and each depends on the one before it, so that order must stay.
class BuiltMainDialog : public ::testing::Test {
protected:
    QDialog dialog;
    DialogControls controls = BuildDialog(dialog, Template(res::IDD_TIMER_DIALOG));
    const DialogUnits& units = controls.Units();
};

TEST_F(BuiltMainDialog, PlacesEveryControlAtItsDialogUnits) {
    // The font's own units are only a lower bound, since the base may be widened until the texts
    // fit. Positions are therefore checked against the units the builder reports.
    const DialogUnits fontUnits(dialog.font());
    EXPECT_GE(units.BaseWidth(), fontUnits.BaseWidth());
    EXPECT_GE(units.BaseHeight(), fontUnits.BaseHeight());
    EXPECT_EQ(dialog.size(), units.ToPixels(128, 169));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowTitle(), "Velmora Timer");
    const auto& all = Template(res::IDD_TIMER_DIALOG).controls;
    // Stops here on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(controls.InOrder().size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const res::ControlTemplate& t = all[i];
        SCOPED_TRACE(std::string(t.text) + " #" + std::to_string(t.id));
        const QRect place = units.ToPixels(t.x, t.y, t.w, t.h);
        const QRect actual = controls.InOrder()[i]->geometry();
        // The corner must match exactly, while the size may exceed the template's.
        EXPECT_EQ(actual.topLeft(), place.topLeft());
        EXPECT_GE(actual.width(), place.width());
        // The template height of a drop-down list is far more than the closed control takes up, so
        // the closed box must stay under a third of it.
        if (t.kind == ControlKind::DropDownList) {
            EXPECT_LT(actual.height(), place.height() / 3);  // closed
        } else {
            EXPECT_GE(actual.height(), place.height());
        }
    }
}

TEST_F(BuiltMainDialog, ShowsTextsAsTheyStand) {
    EXPECT_EQ(controls.Get<QLabel>(res::IDC_NEXT_CHIME)->text(), "<>");
    // Plain text keeps Qt from guessing whether a text with angle brackets is markup.
    EXPECT_EQ(controls.Get<QLabel>(res::IDC_NEXT_CHIME)->textFormat(), Qt::PlainText);
    EXPECT_EQ(controls.Get<QLabel>(res::IDC_NEXT_CHIME_LABEL)->text(), "Next Chime");
    EXPECT_EQ(controls.Get<QPushButton>(res::IDC_HELP_BUTTON)->text(), "Help");
    EXPECT_FALSE(controls.Get<QPushButton>(res::IDC_HELP_BUTTON)->isDefault());
}

TEST_F(BuiltMainDialog, TabsThroughTheControlsInTemplateOrder) {
    const std::vector<unsigned> expected{1000, 1001, 1002, 1016, 1011, 1012, 1013, 1014, 1015, 1010, 1017};
    std::vector<unsigned> order;
    QWidget* widget = controls.Get<QWidget>(res::IDC_MIN_MINUTES);
    // Follows the focus chain instead of pressing Tab, so no visible window is needed. The chain
    // is circular; the guard ends the walk if it holds fewer tab stops than expected.
    for (std::size_t guard = 0; guard < 100 && order.size() < expected.size(); ++guard) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            // The control's id is read from its object name, after the first seven characters.
            order.push_back(widget->objectName().mid(7).toUInt());
        }
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(order, expected);
}

TEST_F(BuiltMainDialog, FramesLeaveTheMouseToTheControlsInsideThem) {
    for (const unsigned id : {res::IDC_MIN_MINUTES, res::IDC_MAX_MINUTES, res::IDC_START_HOUR, res::IDC_END_PM}) {
        SCOPED_TRACE(id);
        QWidget* control = controls.Get<QWidget>(id);
        // childAt() passes over widgets that are transparent to the mouse. A frame lying on top
        // without that attribute would be returned in place of the control.
        EXPECT_EQ(dialog.childAt(control->geometry().center()), control);
    }
}

TEST_F(BuiltMainDialog, ListsGetTheirItemsWithoutASelection) {
    // Filling is a step of its own after building. A QComboBox selects its first item when items
    // are added to an empty list, so the -1 below has to be set on purpose.
    FillInitialListItems(Template(res::IDD_TIMER_DIALOG), controls);
    for (const unsigned id : {res::IDC_START_MINUTE, res::IDC_END_MINUTE, res::IDC_START_HOUR, res::IDC_END_HOUR}) {
        SCOPED_TRACE(id);
        const auto* list = controls.Get<QComboBox>(id);
        ASSERT_EQ(list->count(), 12);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_FALSE(list->isEditable());
        // Qt shows 10 items by default, which would make a list of 12 scroll.
        EXPECT_GE(list->maxVisibleItems(), 12);
    }
    EXPECT_EQ(controls.Get<QComboBox>(res::IDC_START_MINUTE)->itemText(11), "55");
    // "10" at index 9 shows that the hours keep their template order; sorted as text, it would
    // come right after "1".
    EXPECT_EQ(controls.Get<QComboBox>(res::IDC_END_HOUR)->itemText(9), "10");
}

TEST(DialogWindowButtons, FollowTheTemplates) {
    QDialog mainDialog;
    BuildDialog(mainDialog, Template(res::IDD_TIMER_DIALOG));
    const Qt::WindowFlags main = mainDialog.windowFlags();
    EXPECT_TRUE(main.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(main.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(main.testFlag(Qt::WindowCloseButtonHint));
    // The mask leaves only the window type, without the button hints: the main dialog is a plain
    // window, the About box a dialog.
    EXPECT_EQ(main & Qt::WindowType_Mask, Qt::Window);

    CAboutDlg about;
    const Qt::WindowFlags box = about.windowFlags();
    EXPECT_FALSE(box.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(box.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(box & Qt::WindowType_Mask, Qt::Dialog);
}

TEST(AboutBox, ShowsTheIconTheNameOkAndTheHelpPictureWhole) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About Velmora Timer");
    // The icon, the name and the picture are reached by their place in the template, so reordering
    // its controls breaks these checks.
    const auto& ordered = about.Controls().InOrder();
    ASSERT_EQ(ordered.size(), 4U);
    const auto* icon = qobject_cast<QLabel*>(ordered[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(qobject_cast<QLabel*>(ordered[1])->text(), "Velmora Timer 1.0");
    const auto* ok = about.Controls().Get<QPushButton>(res::IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->text(), "OK");
    const auto* picture = qobject_cast<QLabel*>(ordered[3]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(550, 553));
    // The size is compared in device-independent pixels, so a pixmap with a higher pixel ratio
    // still counts as 550 by 553.
    EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), QSize(550, 553));
    EXPECT_TRUE(QRect(QPoint(0, 0), about.size()).contains(picture->geometry()));
}

TEST(AboutBox, ClosesWithOkEnterEscapeAndItsCloseBox) {
    const std::pair<const char*, std::function<void(CAboutDlg&)>> ways[] = {
        {"OK", [](CAboutDlg& d) { QTest::mouseClick(d.Controls().Get<QPushButton>(res::IDOK), Qt::LeftButton); }},
        {"Enter", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Escape", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CAboutDlg& d) { d.close(); }},
    };
    for (const auto& [what, close] : ways) {
        SCOPED_TRACE(what);
        CAboutDlg about;
        bool closedFromInside = false;
        // exec() blocks in its own event loop, so the closing action is queued first and runs once
        // that loop turns. Visibility is noted right after the action, which ties the closing to
        // it. If an action left the box open, exec() would not return.
        QTimer::singleShot(0, [&] {
            close(about);
            closedFromInside = !about.isVisible();
        });
        about.exec();
        EXPECT_TRUE(closedFromInside);
    }
}

}  // namespace
}  // namespace velmora
