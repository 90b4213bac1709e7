/*
 * Shows one calculation's working drawing in a scrolled window, with pictures, links and texts
 * from the content file placed around it. showDrawing runs the whole sequence in a fixed order: it
 * creates the controls once, sizes the window and drawing surfaces, places the row below the
 * drawing, reads the content file, makes the drawing and finally sizes the scrolled area to
 * whatever ended up visible. readContent must come before makeDrawing, because
 * placePeripheralContent reads the parsed version date and the content lines. The content lines
 * are shared with later windows through content_. peripheralPlaced_ makes sure the overlay is
 * placed only once, either inside the drawing or on top of it.
 */
#include "gui/drawing_window.h"

#include <QAction>
#include <QBitmap>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "calc/counting.h"
#include "drawing/canvas.h"
#include "drawing/file_names.h"
#include "gui/drawing_window_texts.h"
#include "gui/platform_services.h"
#include "gui/program_state.h"
#include "gui/remote_page_view.h"
#include "gui/widgets.h"
#include "online/addresses.h"

namespace kvarvin {
namespace {

namespace texts = drawing_window_texts;
namespace line = content_line;

// The window's size before its first show, and what it keeps when a drawing cannot be made.
constexpr QSize kInitialSize(912, 684);
// Pixels moved for each wheel notch of 120 angle units.
constexpr int kWheelStep = 20;
// Each shrink divides sizes by this, e.g. a width of 912 becomes 912 / 1.15 = 793.04, rounded to
// 793.
constexpr long double kShrinkFactor = 1.15L;
// The overlay picture is stretched to a square of this side before it is blended.
constexpr int kOverlaySide = 250;
// Positions and sizes beyond this are not laid out: such a drawing is refused anyway.
constexpr long double kLargestPlace = 1'000'000;

// Round half to even of an extended expression, or nothing when it is not a sensible place.
std::optional<int> place(long double value) {
    // Non-finite or oversized values give nothing, so the cast to int below always has a value
    // that fits.
    if (!std::isfinite(value) || std::fabs(value) > kLargestPlace)
        return std::nullopt;
    return static_cast<int>(Round(value));
}

// Both sides must round to at least 1, e.g. a width of 0.4 rounds to 0 and gives nothing.
std::optional<QSize> sizeOf(long double width, long double height) {
    const auto w = place(width), h = place(height);
    if (!w || !h || *w <= 0 || *h <= 0)
        return std::nullopt;
    return QSize(*w, *h);
}

// A layout size is used only when both sides are positive and within kLargestPlace; otherwise
// callers fall back to kInitialSize or an empty surface.
bool fits(QSize s) {
    return s.isValid() && s.width() > 0 && s.height() > 0 && s.width() <= kLargestPlace &&
           s.height() <= kLargestPlace;
}

// Passes the byte count explicitly, so the conversion does not depend on a terminating zero.
QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A hint shown literally: without this a text that looks like markup would be rendered.
QString plainHint(const QString& hint) {
    // An empty hint stays empty, so no tooltip appears. Any other hint is escaped and then wrapped
    // in <qt>, so its characters show as typed.
    return hint.isEmpty() ? hint : QStringLiteral("<qt>%1</qt>").arg(hint.toHtmlEscaped());
}

// The save dialog's answer with ".jpg" added unless it already ends so, in any case.
QString jpegFileName(const QString& chosen) {
    // E.g. "plan" becomes "plan.jpg" and "plan.JPG" stays as it is, but "plan.png" becomes
    // "plan.png.jpg".
    return chosen.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
               ? chosen
               : chosen + QLatin1String(".jpg");
}

// Written beside the target and renamed over it only when complete, so a failure leaves no
// partial file.
bool writeJpeg(const QImage& picture, const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // JPEG at quality 90. On failure the write is cancelled, so the later commit cannot replace
    // the target with a broken file.
    if (!picture.save(&file, "JPG", 90)) {
        file.cancelWriting();
        return false;
    }
    // The rename can still fail here, and that failure is reported as false as well.
    return file.commit();
}

}  // namespace

// ---- DrawingSurface -----------------------------------------------------------------------

DrawingSurface::DrawingSurface(const char* name, bool stretch, QWidget* parent)
    : QWidget(parent), stretch_(stretch), menu_(new QMenu(this)) {
    // The action's name is built from this one, e.g. "Image1" gives "Image1SaveAs".
    setObjectName(QLatin1String(name));
    saveAs_ = menu_->addAction(texts::kSaveAs);
    saveAs_->setObjectName(QLatin1String(name) + QLatin1String("SaveAs"));
}

void DrawingSurface::setPicture(const QImage& picture) {
    picture_ = picture;
    // Drops the reduced copy, so a scaled version of the previous picture is never painted.
    reduced_ = QImage();
    update();
}

void DrawingSurface::paintEvent(QPaintEvent*) {
    // With no picture nothing is painted and the background shows through.
    if (picture_.isNull())
        return;
    QPainter p(this);
    // Non-stretching surfaces, and surfaces exactly the picture's size, draw at 1:1; whatever
    // exceeds the control is clipped.
    if (!stretch_ || size() == picture_.size()) {
        p.drawImage(0, 0, picture_);
        return;
    }
    // E.g. a 1000×500 picture in a 400×400 control fits to 400×200.
    const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    // The smooth rescale is done only when the fitted size changes, so ordinary repaints reuse the
    // cached copy.
    if (reduced_.size() != fitted && !fitted.isEmpty())
        reduced_ = picture_.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(0, 0, reduced_);
}

void DrawingSurface::contextMenuEvent(QContextMenuEvent* event) {
    // Non-blocking popup at the cursor's screen position.
    menu_->popup(event->globalPos());
}

// ---- DrawingScrollBox ---------------------------------------------------------------------

DrawingScrollBox::DrawingScrollBox(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tracking makes the view move while the scroll bar thumb is being dragged.
    verticalScrollBar()->setTracking(true);
    // Without a horizontal bar the view never moves sideways, even to show a focused control.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Any sideways move is undone at once, keeping the view pinned to x = 0.
        if (value != 0)
            horizontalScrollBar()->setValue(0);
    });
}

void DrawingScrollBox::scrollByWheel(int angleDelta) {
    // Deltas add up until they make whole notches. E.g. two touchpad steps of 60 make one notch of
    // 120 and scroll 20 pixels.
    pendingAngle_ += angleDelta;
    // Integer division truncates toward zero, so the remainder keeps the sign of the delta: -130
    // gives -1 notch and leaves -10 pending.
    const int notches = pendingAngle_ / 120;
    pendingAngle_ -= notches * 120;
    // A positive delta (wheel away from the user) lowers the value and scrolls up; a negative one
    // scrolls down.
    verticalScrollBar()->setValue(verticalScrollBar()->value() - notches * kWheelStep);
}

void DrawingScrollBox::wheelEvent(QWheelEvent* event) {
    scrollByWheel(event->angleDelta().y());
    // Accepted, so the event does not travel on to the parent widgets.
    event->accept();
}

// ---- TForm4 -------------------------------------------------------------------------------

TForm4::TForm4(PlatformServices& platform, const ProgramFolders& folders, DrawingContent& content,
               const MeasurementInputs& currentInputs, std::function<void()> announceNewVersion)
    : QWidget(nullptr, Qt::Window),
      platform_(platform),
      folders_(folders),
      content_(content),
      currentInputs_(currentInputs),
      announceNewVersion_(std::move(announceNewVersion)) {
    // Tests find the window by this object name.
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(texts::kCaption);
    resize(kInitialSize);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
}

TForm4::~TForm4() = default;

QString TForm4::shippedFile(const char* name) const {
    return qtFilePath(folders_.shipped / name);
}

QString TForm4::contentFile(const char* name) const {
    return qtFilePath(folders_.data / kContentFolderName / name);
}

// Repeated showDrawing calls reuse the controls, so their signals are never connected twice.
void TForm4::ensureCreated() {
    if (created_)
        return;
    created_ = true;
    createUi();
    connectControls();
    WebBrowser1->showWebPanelPage();
}

void TForm4::connectControls() {
    // Image1 can be saved both from the menu bar and from its own popup menu.
    connect(SaveDrawingAs, &QAction::triggered, this, [this] { saveSurfaceAs(Image1); });
    connect(Image1->saveAsAction(), &QAction::triggered, this, [this] { saveSurfaceAs(Image1); });
    connect(Image3->saveAsAction(), &QAction::triggered, this, [this] { saveSurfaceAs(Image3); });
    connect(OriginalScale, &QAction::triggered, this, &TForm4::restoreScale);
    connect(Shrink, &QAction::triggered, this, &TForm4::shrink);
    connect(MaximizeWindow, &QAction::triggered, this, &QWidget::showMaximized);
    connect(ProgramPage, &QAction::triggered, this,
            [this] { platform_.openAddress(addresses::kHomePage); });
    connect(About, &QAction::triggered, this, &TForm4::writeProductCaption);

    connect(Button1, &QPushButton::clicked, this,
            [this] { openAddressWithClick(addresses::kHomePage); });
    connect(Button3, &QPushButton::clicked, this,
            [this] { openAddressWithClick(addresses::kHomePage); });
    connect(Image13, &PictureLabel::clicked, this,
            [this] { openAddressWithClick(addresses::kThanksPage); });
    // Maps each control to the content line that holds its address; `click` says whether
    // platform_.click() runs before the address is opened.
    const struct {
        QObject* control;
        int line;
        bool click;
    } links[] = {
        {Button6, line::kButton6Address, true},  {Button7, line::kButton7Address, true},
        {Image4, line::kImage4Address, true},    {Image5, line::kImage5Address, true},
        {Image6, line::kImage6Address, true},    {Image11, line::kImage11Address, true},
        {Image12, line::kImage12Address, false}, {Image8, line::kImage8Address, false},
        {Label2, line::kMessageAddress, false},
    };
    for (const auto& link : links) {
        // Copied into locals so the lambdas capture plain values rather than the table, which ends
        // with this function.
        const int contentLine = link.line;
        const bool click = link.click;
        // Every entry that is not a push button is a PictureLabel in the header, which makes the
        // static_cast below hold.
        if (auto* b = qobject_cast<QPushButton*>(link.control)) {
            connect(b, &QPushButton::clicked, this,
                    [this, contentLine, click] { openContentAddress(contentLine, click); });
        } else {
            connect(static_cast<PictureLabel*>(link.control), &PictureLabel::clicked, this,
                    [this, contentLine, click] { openContentAddress(contentLine, click); });
        }
    }
    // The wheel scrolls the window wherever the mouse is, also over the text boxes.
    Memo1->viewport()->installEventFilter(this);
    // Both viewports pass their wheel events to eventFilter, which scrolls the whole window
    // instead of the box under the mouse.
    WebBrowser1->viewport()->installEventFilter(this);
}

void TForm4::openAddressWithClick(const QString& address) {
    runHandler(platform_, [this, &address] {
        platform_.click();
        platform_.openAddress(address);
    });
}

void TForm4::openContentAddress(int contentLine, bool withClick) {
    runHandler(platform_, [this, contentLine, withClick] {
        // The click happens even when the line holds no usable address.
        if (withClick)
            platform_.click();
        // Only web pages reach the browser; the content file is not ours to trust.
        if (const auto address = webAddress(content_.line(contentLine))) {
            const QUrl url(text(*address), QUrl::StrictMode);
            if (url.isValid() && !url.host().isEmpty())
                platform_.openAddress(text(*address));
        }
    });
}

void TForm4::showDrawing(const DrawingJob& job, bool contentRefreshFailed, QPoint at) {
    ensureCreated();
    job_ = job;
    // The order of these calls is the show sequence; each one uses the positions set by the calls
    // before it.
    placeWebPanel(contentRefreshFailed);
    applySizes();
    scrollToTop();
    placeBelowDrawing();
    readContent();
    makeDrawing();
    updateScrollRange();

    // The title must stay reachable: the top-left corner is kept on the screen.
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // E.g. on a screen whose area spans x 0..1919, x = 1900 becomes 1819. std::max keeps the
        // clamp's lower bound at or below its upper bound on very small areas.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - 100)));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - 50)));
    }
    move(at);
    // Set before show, so FormActivate, here and on later activations, does its work.
    shown_ = true;
    show();
    raise();
    activateWindow();
    FormActivate();
}

void TForm4::placeWebPanel(bool contentRefreshFailed) {
    // The room's panel sits lower, at y 1200, and is hidden when the content refresh failed; for
    // other kinds it sits at y 700 and is always shown.
    if (job_.kind == DrawingKind::Room) {
        Panel1->setVisible(!contentRefreshFailed);
        Panel1->setGeometry(750, 1200, 150, 170);
    } else {
        Panel1->setGeometry(750, 700, 150, 170);
        Panel1->show();
    }
    WebBrowser1->move(-2, -2);
}

void TForm4::applySizes() {
    layout_ = drawingLayout(job_);
    // A layout window size that does not fit falls back to the initial size.
    resize(fits(layout_.window) ? layout_.window : kInitialSize);
    const bool room = job_.kind == DrawingKind::Room;
    Image1->setGeometry(QRect(QPoint(0, 0), fits(layout_.image1) ? layout_.image1 : QSize(0, 0)));
    // Image3 starts right under Image1 and has a size only for the room kind.
    Image3->setGeometry(QRect(QPoint(0, Image1->y() + Image1->height()),
                              room && fits(layout_.image3) ? layout_.image3 : QSize(0, 0)));
    Image3->setVisible(room);
    const DrawingSurface* last = room ? Image3 : Image1;
    const QWidget* widthOf = room ? Image3 : Image1;
    // Button1 sits 170 pixels in from the right edge of the lowest surface and 100 above its
    // bottom.
    Button1->move(widthOf->width() - 170, last->y() + last->height() - 100);
    Button1->show();
}

void TForm4::scrollToTop() {
    // Errors here never matter: at worst the view stays where it was.
    Button2->move(Button2->x(), 0);
    // Moves the view back to the top for the new drawing.
    ScrollBox->verticalScrollBar()->setValue(0);
    Button2->hide();
}

void TForm4::placeBelowDrawing() {
    const MeasurementInputs& in = job_.inputs;
    std::optional<int> r;
    // r is the row below the drawing. E.g. a room width of 3.5 gives 3.5 × 100 + 235 = 585; the
    // wall kind uses its height plus 305.
    switch (job_.kind) {
        case DrawingKind::Room:
            r = place(static_cast<long double>(in.roomWidth) * 100 + 235);
            break;
        case DrawingKind::Ceiling:
            r = place(static_cast<long double>(in.ceilingWidth) * 100 + 235);
            break;
        case DrawingKind::Grid:
            r = place(static_cast<long double>(in.gridWidth) * 100 + 235);
            break;
        case DrawingKind::Wall:
            r = place(static_cast<long double>(in.wallHeight) * 100 + 305);
            break;
    }
    // For kinds other than the room, e.g. with r = 585: Image12 at 630, Memo1 at 640 and Image13
    // at 880.
    std::optional<int> image12Top = r ? std::optional<int>(*r + 45) : std::nullopt;
    std::optional<int> memoTop = r ? std::optional<int>(*r + 55) : std::nullopt;
    std::optional<int> image13Top = r ? std::optional<int>(*r + 295) : std::nullopt;
    if (job_.kind == DrawingKind::Room) {
        const auto walls = place(static_cast<long double>(in.roomHeight) * 100);
        // The room adds twice its wall height. E.g. r = 585 and a height of 2.7 give 585 + 540 +
        // 160 = 1285 for Image12.
        image12Top = r && walls ? place(*r + 2.0L * *walls + 160) : std::nullopt;
        memoTop = r && walls ? place(*r + 2.0L * *walls + 170) : std::nullopt;
        image13Top = r && walls ? place(*r + 2.0L * *walls + 410) : std::nullopt;
    }
    // If any position cannot be placed, all three controls are hidden together.
    if (!image12Top || !memoTop || !image13Top) {
        Image12->hide();
        Memo1->hide();
        Image13->hide();
        return;
    }
    // Image12 comes from the content folder; Image13 comes from the shipped folder.
    showPicture(Image12, contentFile("6.bmp"), {50, *image12Top, 250, 240});
    Memo1->move(320, *memoTop);
    Memo1->show();
    showPicture(Image13, shippedFile("picture/thanks.png"), {50, *image13Top, 40, 40});
}

void TForm4::readContent() {
    // The result is ignored: a missing file leaves the previous window's lines in content_.
    readContentFile(folders_.data / kContentFolderName / kContentFileName, content_);
    // A date that cannot be read gives nothing, and then no update notice is shown.
    newestVersionDate_ = parseShortDate(content_.line(line::kNewestVersionDate));
    Memo1->setPlainText(text(content_.line(line::kMemoText)));
}

void TForm4::makeDrawing() {
    // Reset so the overlay is placed once per drawing, either by the callback below or afterwards.
    peripheralPlaced_ = false;
    DrawingNote->hide();
    const bool room = job_.kind == DrawingKind::Room;
    try {
        // When makeWorkingDrawing calls this back with Image1's canvas, the overlay is
        // alpha-blended into the canvas.
        DrawnSurfaces surfaces = makeWorkingDrawing(job_, [this](Canvas& image1) {
            if (!layout_.empty && !peripheralPlaced_) {
                placePeripheralContent([&image1](const QImage& overlay, int x, int y, int opacity) {
                    image1.alphaBlend(x, y, overlay, opacity);
                });
            }
        });
        // The overlay of the kinds that have no place for it inside the drawing goes on top.
        if (!layout_.empty && !peripheralPlaced_) {
            placePeripheralContent([&surfaces](const QImage& overlay, int x, int y, int opacity) {
                QPainter p(&surfaces.image1);
                // Scales the 0..255 opacity to Qt's 0..1, e.g. 128 gives about 0.502.
                p.setOpacity(opacity / 255.0);
                p.drawImage(x, y, overlay);
            });
        }
        Image1->setPicture(surfaces.image1);
        if (room)
            Image3->setPicture(surfaces.image3);
    } catch (const DrawingTooLarge& tooLarge) {
        showNote(QString::fromUtf8(tooLarge.what()));
    } catch (const std::exception& failed) {
        showNote(texts::kDrawingFailed.arg(QString::fromUtf8(failed.what())));
    }
}

void TForm4::showNote(const QString& note) {
    // Nothing laid out around a drawing that is not there.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Image1, Image3, Button1, Image4, Image5, Image6, Image11, Image8, Button6, Button7,
             Label1, Button3, Label2, Label3, Panel1, Image12, Memo1, Image13}) {
        w->hide();
    }
    Image1->setPicture(QImage());
    Image3->setPicture(QImage());
    // The window goes back to its initial size around the note.
    resize(kInitialSize);
    DrawingNote->setText(note);
    DrawingNote->show();
}

void TForm4::showPicture(PictureLabel* picture, const QString& file, QRect where) {
    picture->setGeometry(where);
    // A picture that is missing or unreadable is left out.
    picture->setVisible(picture->loadPicture(file));
}

// The caller's blend decides whether the overlay goes into the canvas or is painted on the
// finished image.
void TForm4::placePeripheralContent(
    const std::function<void(const QImage&, int, int, int)>& blend) {
    peripheralPlaced_ = true;
    const DrawingKind kind = job_.kind;
    const bool room = kind == DrawingKind::Room;
    // The y position just below the drawing surfaces; Image3's height counts only for the room.
    const int bottom = Image1->y() + Image1->height() + (room ? Image3->height() : 0);

    // Update notice.
    if (newestVersionDate_ && newestVersionDate_ != parseShortDate(kProgramVersionDate)) {
        Label1->move(Label1->x(), bottom + 30);
        Button3->move(Button3->x(), bottom + 15);
        Label1->show();
        Button3->show();
    }
    // Message line.
    Label2->move(Label2->x(), bottom + 60);
    Label2->setText(text(content_.line(line::kMessageText)));
    Label2->adjustSize();
    Label2->show();
    Label3->move(Label3->x(), bottom + 80);

    // Side column.
    const int left = Image1->width() + 10;
    showPicture(Image4, contentFile("1.bmp"), {left, 20, 250, 250});
    showPicture(Image5, contentFile("2.bmp"), {left, 290, 250, 250});
    showPicture(Image11, contentFile("5.bmp"), {left, 560, 250, 140});
    Image11->setToolTip(plainHint(text(content_.line(line::kImage11Hint))));
    // Only the room has space for a fourth side picture, at y 860.
    if (room)
        showPicture(Image6, contentFile("3.bmp"), {left, 860, 250, 250});

    // Promotional overlay and its buttons, where the content file puts them.
    if (kind == DrawingKind::Wall)
        return;
    const auto x = parseContentInteger(content_.line(line::kOverlayLeft));
    const auto y = parseContentInteger(content_.line(line::kOverlayTop));
    // Without a usable position neither the overlay nor its buttons are shown; everything placed
    // before this point stays.
    if (!x || !y || std::abs(*x) > kLargestPlace || std::abs(*y) > kLargestPlace)
        return;  // nowhere to put them
    // Only the value 1 hides the overlay picture; the buttons are still placed.
    const bool hideAds = job_.settings.hideAdBlocks == 1;
    const QImage picture(contentFile("4.bmp"));
    Image8->setGeometry(*x, *y, kOverlaySide, kOverlaySide);
    // Removes a pixmap left by an earlier show.
    Image8->clear();
    if (kind == DrawingKind::Ceiling) {
        if (!hideAds && !picture.isNull()) {
            // Shown transparent: the colour of the picture's bottom-left corner lets the
            // drawing through.
            QPixmap shown = QPixmap::fromImage(picture);
            // The ceiling's picture is not blended or scaled; it is shown as a masked pixmap on
            // the label above the drawing.
            shown.setMask(
                QBitmap(shown.createMaskFromColor(picture.pixelColor(0, picture.height() - 1))));
            Image8->setPixmap(shown);
        }
    } else {
        const auto opacity = parseContentInteger(content_.line(line::kOverlayOpacity));
        // An opacity outside 0..255 or unreadable, e.g. "300", means nothing is blended.
        if (!hideAds && !picture.isNull() && opacity && *opacity >= 0 && *opacity <= 255) {
            // Converted to ARGB32 and stretched to 250×250 with its proportions ignored.
            blend(picture.convertToFormat(QImage::Format_ARGB32)
                      .scaled(kOverlaySide, kOverlaySide, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation),
                  *x, *y, *opacity);
        }
    }
    Image8->show();
    // Raised above Image1, so the label lies on top of the drawing.
    Image8->raise();
    // The buttons start 15 pixels to the right of the overlay's 250-pixel square.
    Button6->setGeometry(*x + 265, *y, 180, 45);
    Button7->setGeometry(*x + 265, *y + 55, 180, 43);
    Button6->show();
    Button7->show();
    Button6->raise();
    Button7->raise();
    if (job_.settings.hideDrawingButtons == 1) {
        Button7->hide();
        if (room)
            Button6->resize(1, 1);  // it stays: the room's window keeps it as active control
        else
            Button6->hide();
    }
}

void TForm4::updateScrollRange() {
    QRect used;
    for (QWidget* child : Client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(Client))
            used |= child->geometry();
    }
    // The null starting rect adds nothing to the union. With nothing visible, right() and bottom()
    // are -1, so Client becomes 0×0. Otherwise, e.g., a right edge at 1159 gives a width of 1160.
    Client->resize(std::max(used.right() + 1, 0), std::max(used.bottom() + 1, 0));
}

void TForm4::FormActivate() {
    // Before the first showDrawing there is nothing to focus or announce.
    if (!shown_)
        return;
    if (job_.kind == DrawingKind::Room && Button6->isVisibleTo(Client)) {
        Button6->setFocus();
        // Scrolls with no margin so the focused button comes into view.
        ScrollBox->ensureWidgetVisible(Button6, 0, 0);
    }
    // The announcement repeats on every activation while the dates differ.
    if (newestVersionDate_ && newestVersionDate_ != parseShortDate(kProgramVersionDate) &&
        announceNewVersion_)
        announceNewVersion_();
}

bool TForm4::event(QEvent* e) {
    // Runs on every activation, not only the first.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

bool TForm4::eventFilter(QObject* watched, QEvent* e) {
    // The null check covers wheel events that arrive before createUi has made the scroll box.
    if (e->type() == QEvent::Wheel && ScrollBox != nullptr) {
        ScrollBox->scrollByWheel(static_cast<QWheelEvent*>(e)->angleDelta().y());
        // Returning true keeps the text box and browser from scrolling their own contents.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// ---- Commands -----------------------------------------------------------------------------

void TForm4::saveSurfaceAs(DrawingSurface* surface) {
    runHandler(platform_, [this, surface] {
        // The name is asked before the picture is checked, so an empty surface is reported only
        // after the dialog.
        const QString chosen = platform_.askSaveFileName(texts::kSaveDrawingAs, texts::kJpegFilter);
        if (chosen.isEmpty())
            return;  // cancelled
        const QString fileName = jpegFileName(chosen);
        if (surface->picture().isNull())
            platform_.showError(texts::kNothingToSave);
        else if (!writeJpeg(surface->picture(), fileName))
            platform_.showError(texts::kSaveFailed.arg(fileName));
    });
}

void TForm4::shrink() {
    const auto smaller = [](int v) {
        return static_cast<int>(Round(static_cast<Extended>(v) / kShrinkFactor));
    };
    // Only the window and Image1 shrink; Image3 keeps its size. Repeated presses compound, e.g.
    // 684 becomes 595 and then 517.
    resize(smaller(width()), smaller(height()));
    Image1->resize(smaller(Image1->width()), smaller(Image1->height()));
}

void TForm4::restoreScale() {
    // Reads the main window's live measurements, not job_'s. E.g. a room 4 by 3 gives a 525×450
    // window.
    const MeasurementInputs& in = currentInputs_;
    std::optional<QSize> window, image1;
    switch (job_.kind) {
        case DrawingKind::Room:
            window = sizeOf(in.roomLength * 100.0L + 125, in.roomWidth * 100.0L + 150);
            image1 = sizeOf(in.roomLength * 100.0L + 110,
                            in.roomWidth * 100.0L + 50 + in.roomHeight * 100.0L + 90);
            break;
        case DrawingKind::Ceiling:
            window = sizeOf(in.ceilingLength * 100.0L + 125, in.ceilingWidth * 100.0L + 150);
            image1 = sizeOf(in.ceilingLength * 100.0L + 110, in.ceilingWidth * 100.0L + 90);
            break;
        case DrawingKind::Grid:
            window = sizeOf(in.gridLength * 100.0L + 123, in.gridWidth * 100.0L + 150);
            image1 = sizeOf(in.gridLength * 100.0L + 110, in.gridWidth * 100.0L + 90);
            break;
        case DrawingKind::Wall:
            // The wall kind has no original scale to restore and leaves everything as it is.
            return;
    }
    // Sizes that cannot be placed are skipped one by one, so one of the two may still change.
    if (window)
        resize(*window);
    if (image1)
        Image1->resize(*image1);
}

void TForm4::writeProductCaption() {
    const QImage& picture = Image1->picture();
    if (picture.isNull())
        return;
    // Redraws the picture onto a new canvas, then writes the caption at (10, 10). Each press draws
    // the caption again on the result of the previous one.
    Canvas canvas(picture.width(), picture.height());
    canvas.drawImage(0, 0, picture);
    canvas.setFont(QStringLiteral("Times New Roman"), 10, 0);
    canvas.textOut(10, 10, texts::kProductCaption);
    Image1->setPicture(canvas.image());
}

}  // namespace kvarvin
