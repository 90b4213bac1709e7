// The drawing window's controls: menus, the scrolled client area and what it holds.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/drawing_window.h"
#include "gui/drawing_window_texts.h"
#include "gui/platform_services.h"
#include "gui/remote_page_view.h"
#include "gui/widgets.h"

namespace kvarvin {
namespace {

namespace texts = drawing_window_texts;

// Appends to the end of the menu, so the order of the calls is the order of the items. The object
// name lets the item be found with findChild.
QAction* action(QMenu* menu, const char* name, const QString& text) {
    auto* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Each picture starts hidden and needs an explicit show. An empty hint is passed to setClickable
// when none is given.
PictureLabel* picture(QWidget* parent, const char* name, const QString& hint = {}) {
    auto* p = named(new PictureLabel(parent), name);
    p->setClickable(hint);
    p->hide();
    return p;
}

// The size is set directly because Client has no layout, and every child is placed by hand.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QSize size) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->resize(size);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

// Client has no layout, so each child gets its place from move, resize or setGeometry. Image1 is
// the only direct child of Client that is not hidden here.
void TForm4::createUi() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Without this the layout would not bind the window's smallest and largest size to its
    // contents.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    MainMenu1 = named(new QMenuBar(this), "MainMenu1");
    // The bar is set as the layout's menu bar, not added as an item, so it stays above the scroll
    // box.
    layout->setMenuBar(MainMenu1);
    QMenu* file = MainMenu1->addMenu(texts::kFileMenu);
    SaveDrawingAs = action(file, "SaveDrawingAs", texts::kSaveDrawingAs);
    QMenu* image = MainMenu1->addMenu(texts::kPictureMenu);
    OriginalScale = action(image, "OriginalScale", texts::kOriginalScale);
    Shrink = action(image, "Shrink", texts::kShrink);
    // Window and program page are actions on the bar itself, not menus: one click triggers them.
    MaximizeWindow = named(MainMenu1->addAction(texts::kWindow), "MaximizeWindow");
    ProgramPage = named(MainMenu1->addAction(texts::kProgramPage), "ProgramPage");
    QMenu* about = MainMenu1->addMenu(texts::kAbout);
    About = action(about, "About", texts::kAbout);

    ScrollBox = named(new DrawingScrollBox(this), "ScrollBox");
    layout->addWidget(ScrollBox);
    // The window is white around the drawing too, however little the drawing fills it.
    QPalette white = ScrollBox->viewport()->palette();
    white.setColor(QPalette::Window, Qt::white);
    ScrollBox->viewport()->setPalette(white);
    ScrollBox->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox->viewport()->setAutoFillBackground(true);
    // Client is created without a parent. setWidget below reparents it into the scroll box, which
    // then owns it.
    Client = named(new QWidget(), "Client");
    Client->setAutoFillBackground(true);
    Client->setPalette(white);
    ScrollBox->setWidget(Client);

    Image1 = new DrawingSurface("Image1", true, Client);
    Image3 = new DrawingSurface("Image3", false, Client);
    Image3->hide();
    DrawingNote = named(new QLabel(Client), "DrawingNote");
    // With plain text, the note's text is never read as rich text.
    DrawingNote->setTextFormat(Qt::PlainText);
    DrawingNote->setWordWrap(true);
    DrawingNote->setGeometry(50, 50, 600, 80);
    setLabelLook(DrawingNote, 15, true, QColor(0xA7, 0x00, 0x00));
    DrawingNote->setGeometry(50, 50, 600, 80);
    DrawingNote->hide();

    Panel1 = named(new QFrame(Client), "Panel1");
    Panel1->resize(150, 170);
    WebBrowser1 = named(new RemotePageView(platform_, Panel1), "WebBrowser1");
    // The view is 2 pixels larger on each side than Panel1 (154 by 174 at -2, -2 inside 150 by
    // 170), so its edges fall outside the panel and are cut off.
    WebBrowser1->setGeometry(-2, -2, 154, 174);
    Panel1->hide();

    Image4 = picture(Client, "Image4");
    Image5 = picture(Client, "Image5");
    Image6 = picture(Client, "Image6");
    Image11 = picture(Client, "Image11");
    Image12 = picture(Client, "Image12");
    Image13 = picture(Client, "Image13", texts::kDonationHint);
    Memo1 = named(new QPlainTextEdit(Client), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->resize(300, 230);
    Memo1->hide();

    Label1 = named(new QLabel(texts::kUpdateNotice, Client), "Label1");
    setLabelLook(Label1, 13, true, QColor(0xC0, 0x00, 0x00));
    Label1->move(50, 0);
    Label1->hide();
    Button3 = button(Client, "Button3", texts::kDownload, {100, 30});
    // The button is placed 10 pixels right of Label1's width at this moment. Nothing here moves it
    // if the label's size changes later.
    Button3->move(Label1->x() + Label1->width() + 10, 0);
    Button3->hide();
    Label2 = named(new PictureLabel(Client), "Label2");
    // Label2 shows text, not a picture, so its contents are not scaled.
    Label2->setScaledContents(false);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setClickable({});
    setLabelLook(Label2, 13, true, QColor(0x1D, 0x4F, 0xB0));
    Label2->move(50, 0);
    Label2->hide();
    Label3 = named(new QLabel(Client), "Label3");
    Label3->move(50, 0);
    Label3->hide();

    Image8 = picture(Client, "Image8");
    Button6 = button(Client, "Button6", texts::kHomePage, {180, 45});
    Button7 = button(Client, "Button7", texts::kVkontakte, {180, 43});
    Button6->hide();
    Button7->hide();
    Button1 = button(Client, "Button1", texts::kAskAuthor, {155, 25});
    Button1->hide();
    Button2 = button(Client, "Button2", QString(), {1, 1});
    Button2->hide();
}

}  // namespace kvarvin
