/*
 * Tests TForm9, the dialog for a room of irregular shape. It edits an IrregularRoomShape in place
 * and reports through a RecordingPlatform, which collects error texts and counts clicks. Each
 * field stores its number on every edit, and bad text keeps the last value and reports an error.
 * Button2 computes a corner angle into read-only Edit7, Label2 and Image4 toggle between narrow
 * and wide, and Button1 hides the dialog. The help page comes from the given assets folder, and a
 * missing page is shown in the view, not reported.
 */
#include "gui/dialogs/irregular_room_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <cstring>
#include <filesystem>

#include "gui/widgets.h"
#include "support/recording_platform.h"

namespace kvarvin {
namespace {

namespace fs = std::filesystem;

// Replaces a field's text the way typing does: the field is emptied, then the keys arrive.
void typeInto(QLineEdit* edit, const QString& text) {
    // Selecting all and deleting first makes the field pass through empty, as it does when typed
    // by hand.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

class IrregularRoomDialogTest : public ::testing::Test {
  protected:
    // The two angles nothing reads keep whatever the record held, not their fields' "100".
    static IrregularRoomShape untouchedShape() {
        IrregularRoomShape s;
        s.angleAB = 7.0;
        s.angleDA = 9.0;
        return s;
    }

    // shape_ and platform_ are declared before dialog_, which is built over them and changes
    // shape_ as fields are edited.
    IrregularRoomShape shape_ = untouchedShape();
    RecordingPlatform platform_;
    TForm9 dialog_{shape_, KVARVIN_ASSETS, platform_};
    // Widgets exist only after ensureCreated, and every test reads them.
    void SetUp() override { dialog_.ensureCreated(); }
};

TEST_F(IrregularRoomDialogTest, StartsNarrowWithTheDesignedTextsAndValues) {
    EXPECT_EQ(dialog_.objectName(), QStringLiteral("Form9"));
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Помещение неправильной формы"));
    EXPECT_TRUE(dialog_.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.size(), QSize(545, 313));

    const struct {
        QLineEdit* edit;
        const char* text;
    } texts[] = {
        {dialog_.Edit1, "2,75"}, {dialog_.Edit2, "2,85"}, {dialog_.Edit3, "3,95"},
        {dialog_.Edit4, "3,45"}, {dialog_.Edit8, "100"},  {dialog_.Edit9, "80"},
        {dialog_.Edit10, "80"},  {dialog_.Edit11, "100"}, {dialog_.Edit5, "50"},
        {dialog_.Edit6, ""},     {dialog_.Edit7, ""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.edit->text(), QString::fromUtf8(t.text)) << t.edit->objectName().toStdString();

    // Creating the dialog sets the shape to its startup values except the two angles from the
    // record.
    IrregularRoomShape expected = startupIrregularRoomShape();
    expected.angleAB = 7.0;
    expected.angleDA = 9.0;
    EXPECT_EQ(std::memcmp(&shape_, &expected, sizeof shape_), 0);
    // Edit5's 50 is stored, and the empty Edit6 gives a diagonal of zero.
    EXPECT_EQ(dialog_.cornerInput().markDistance, 50.0);
    EXPECT_EQ(dialog_.cornerInput().diagonal, 0.0);

    EXPECT_EQ(dialog_.Edit5->placeholderText(), QStringLiteral("Длина угла"));
    EXPECT_TRUE(dialog_.Edit7->isReadOnly());
    EXPECT_EQ(dialog_.Button1->text(), QStringLiteral("Ok"));
    EXPECT_EQ(dialog_.Button2->text(), QStringLiteral("Итог"));
    EXPECT_EQ(dialog_.Label2->text(), QStringLiteral(">"));
    EXPECT_EQ(dialog_.Label2->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(dialog_.Image4->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(dialog_.Image4->pixmap().isNull());
    // The browser starts at x = 556, past the narrow width of 545, so it shows only when the
    // dialog is 825 wide.
    EXPECT_EQ(dialog_.WebBrowser1->geometry(), QRect(556, 27, 219, 150));
    EXPECT_TRUE(
        dialog_.WebBrowser1->source().toLocalFile().endsWith(QStringLiteral("/hlp_ugol.htm")));
    EXPECT_TRUE(dialog_.WebBrowser1->toPlainText().contains(QStringLiteral("диагональ")));
    EXPECT_TRUE(platform_.errors.isEmpty()) << platform_.errors.join("; ").toStdString();
    EXPECT_EQ(platform_.clicks, 0);
}

TEST(IrregularRoomDialog, MissingHelpPageIsSaidInTheView) {
    const fs::path folder = fs::temp_directory_path() / "kvarvin-irregular-no-help";
    fs::remove_all(folder);
    fs::create_directories(folder);
    IrregularRoomShape shape;
    RecordingPlatform platform;
    {
        // The inner scope destroys the dialog before its folder is removed.
        TForm9 dialog(shape, folder, platform);
        dialog.ensureCreated();
        EXPECT_TRUE(dialog.WebBrowser1->toPlainText().contains(QStringLiteral("не найдена")));
        EXPECT_TRUE(platform.errors.isEmpty());
    }
    fs::remove_all(folder);
}

TEST_F(IrregularRoomDialogTest, FieldsStoreWhatIsTypedAndKeepTheValueOnBadText) {
    const struct {
        QLineEdit* edit;
        const double* value;
    } fields[] = {
        {dialog_.Edit1, &shape_.sideA},
        {dialog_.Edit2, &shape_.sideB},
        {dialog_.Edit3, &shape_.sideC},
        {dialog_.Edit4, &shape_.sideD},
        {dialog_.Edit8, &shape_.angleAB},
        {dialog_.Edit9, &shape_.angleBC},
        {dialog_.Edit10, &shape_.angleCD},
        {dialog_.Edit11, &shape_.angleDA},
        {dialog_.Edit5, &dialog_.cornerInput().markDistance},
        {dialog_.Edit6, &dialog_.cornerInput().diagonal},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        platform_.errors.clear();
        typeInto(f.edit, QStringLiteral("3.5"));
        EXPECT_EQ(*f.value, 3.5);
        QTest::keyClicks(f.edit, QStringLiteral(".1"));  // "3.5.1" is not a number
        EXPECT_EQ(*f.value, 3.5);
        EXPECT_EQ(f.edit->text(), QStringLiteral("3.5.1"));
        ASSERT_FALSE(platform_.errors.isEmpty());
        // The reported text shows the typed dots as commas.
        EXPECT_EQ(platform_.errors.last(),
                  QStringLiteral("'3,5,1' is not a valid floating point value"));
        f.edit->clear();
        // An emptied field stores zero.
        EXPECT_EQ(*f.value, 0.0);
    }
    EXPECT_EQ(platform_.clicks, 0);
}

TEST_F(IrregularRoomDialogTest, TotalWritesTheAngleAndKeepsTheLastAnswerOnFailure) {
    // With marks 50 from the corner, a diagonal of 70.71 is about 50 times the square root of 2,
    // which gives a right angle, shown as 90,00.
    typeInto(dialog_.Edit6, QStringLiteral("70.71"));
    dialog_.Button2->click();
    EXPECT_EQ(dialog_.Edit7->text(), QStringLiteral("90,00"));
    EXPECT_EQ(platform_.clicks, 1);
    EXPECT_TRUE(platform_.errors.isEmpty());

    // A diagonal of 101 is longer than 50 + 50, so no angle exists; the error is reported and
    // Edit7 keeps its last answer.
    typeInto(dialog_.Edit6, QStringLiteral("101"));
    dialog_.Button2->click();
    EXPECT_EQ(platform_.errors, QStringList{QStringLiteral("Invalid floating point operation")});
    EXPECT_EQ(dialog_.Edit7->text(), QStringLiteral("90,00"));

    // A mark distance of zero makes the calculation divide by zero.
    dialog_.Edit5->clear();
    dialog_.Button2->click();
    EXPECT_EQ(platform_.errors.last(), QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(dialog_.Edit7->text(), QStringLiteral("90,00"));
    // Every Button2 press counts a click, even those that fail: three here.
    EXPECT_EQ(platform_.clicks, 3);
}

TEST_F(IrregularRoomDialogTest, ToggleWidensAndNarrowsAndIsRememberedAcrossOpenings) {
    QWidget mainWindow;
    mainWindow.move(20, 50);
    dialog_.showNarrowBeside(mainWindow);
    ASSERT_TRUE(dialog_.isVisible());
    // The dialog opens 160 right and 25 below the main window: 20 + 160 = 180 and 50 + 25 = 75.
    EXPECT_EQ(dialog_.pos(), QPoint(180, 75));
    EXPECT_EQ(dialog_.size(), QSize(545, 313));

    QTest::mouseClick(dialog_.Label2, Qt::LeftButton);
    EXPECT_EQ(dialog_.size(), QSize(825, 313));
    EXPECT_EQ(dialog_.Label2->text(), QStringLiteral("<"));
    QTest::mouseClick(dialog_.Image4, Qt::LeftButton);
    EXPECT_EQ(dialog_.width(), 545);
    EXPECT_EQ(dialog_.Label2->text(), QStringLiteral(">"));
    QTest::mouseClick(dialog_.Image4, Qt::LeftButton);
    EXPECT_EQ(dialog_.width(), 825);

    // "Ok" hides it wide; it opens narrow again, and the first toggle only turns the label.
    dialog_.Button1->click();
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(platform_.clicks, 1);
    mainWindow.move(10, 20);
    dialog_.showNarrowBeside(mainWindow);
    // The same offset from the moved window: 10 + 160 = 170 and 20 + 25 = 45.
    EXPECT_EQ(dialog_.pos(), QPoint(170, 45));
    EXPECT_EQ(dialog_.width(), 545);
    // The label still shows the wide state's "<" while the width is narrow, which is why the next
    // toggle only turns the label.
    EXPECT_EQ(dialog_.Label2->text(), QStringLiteral("<"));
    QTest::mouseClick(dialog_.Label2, Qt::LeftButton);
    EXPECT_EQ(dialog_.width(), 545);
    EXPECT_EQ(dialog_.Label2->text(), QStringLiteral(">"));
    QTest::mouseClick(dialog_.Label2, Qt::LeftButton);
    EXPECT_EQ(dialog_.width(), 825);
    EXPECT_EQ(platform_.clicks, 1);  // the toggle makes no sound
    EXPECT_TRUE(platform_.errors.isEmpty());
}

}  // namespace
}  // namespace kvarvin
