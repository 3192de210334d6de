#include "ui/frmGraf.h"

#include "analysis/AnalState.h"
#include "graph/AnalGraf.h"

#include <QKeyEvent>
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
    m_drawable = m_graf->Draw(m_canvas);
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

void frmGraf::mousePressEvent(QMouseEvent*) { pageAndHide(); }

void frmGraf::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_C && (e->modifiers() & Qt::ControlModifier)) {
        kv::GrafXY::Do_schranky(m_canvas);
        return;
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
