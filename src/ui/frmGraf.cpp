#include "ui/frmGraf.h"

#include "analysis/AnalState.h"
#include "graph/AnalGraf.h"
#include "ui/GraphExport.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

namespace kv::ui {

frmGraf::frmGraf(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" KV - Analýza citlivosti    ( Ctrl C  obrázek zkopírujete do schránky)"));
    setModal(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(720, 520);
}

frmGraf::~frmGraf() = default;

void frmGraf::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        activate();
}

// Every opening starts from a fresh graph, so its ranges are chosen anew.
void frmGraf::activate()
{
    const kv::AnalState& s = kv::analState();
    m_graf = std::make_unique<kv::GrafXY>();
    kv::nastavGrafAnalyzy(*m_graf, s, s.GrafVolba, s.GrafNazev);
    m_drawable = true;
    redraw();
    onResize();
}

void frmGraf::onResize()
{
    if (++m_resizes > 1 && m_drawable)
        redraw();
}

void frmGraf::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    onResize();
}

void frmGraf::redraw()
{
    if (!m_graf)
        return;
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    m_canvas.resize(size(), dpi);
    m_canvas.Font = font().family().toStdString();
    m_canvas.FontSize = 8;
    m_canvas.Cls();
    m_drawable = drawOrSay(*m_graf, m_canvas);
    ++m_draws;
    update();
}

void frmGraf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_canvas.image());
}

void frmGraf::pageAndHide()
{
    const int volba = kv::analState().GrafVolba;
    if (volba < kv::kGrafVoleb - 1)
        emit preselect(volba + 1);
    accept();
}

void frmGraf::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        return;  // the context menu
    pageAndHide();
}

void frmGraf::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Uložit obrázek…\tCtrl+S"), this, [this] { savePicture(); });
    menu.addAction(QStringLiteral("Tisk…\tCtrl+P"), this, [this] { printPicture(); });
    menu.addAction(QStringLiteral("Kopírovat do schránky\tCtrl+C"), this,
                   [this] { kv::GrafXY::Do_schranky(m_canvas); });
    menu.exec(e->globalPos());
}

void frmGraf::savePicture()
{
    if (m_graf && m_drawable)
        saveGraphAsked(this, *m_graf, size());
}

void frmGraf::printPicture()
{
    if (m_graf && m_drawable)
        printGraphAsked(this, *m_graf);
}

void frmGraf::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        switch (e->key()) {
            case Qt::Key_C:
                kv::GrafXY::Do_schranky(m_canvas);
                return;
            case Qt::Key_S:
                savePicture();
                return;
            case Qt::Key_P:
                printPicture();
                return;
            default:
                break;
        }
    }
    switch (e->key()) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return;  // the start of a shortcut, not a key of its own
        default:
            pageAndHide();
    }
}

}  // namespace kv::ui
