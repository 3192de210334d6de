#include "ui/frmAnal.h"

#include "ui/EntryField.h"

#include "calc/Analyza.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace kv::ui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

frmAnal::frmAnal(kv::FormKV& form, kv::KALVOST& k, QWidget* parent) : QDialog(parent), m_form(form), m_k(k)
{
    setWindowTitle(QStringLiteral(" Zadání analýzy citlivosti"));
    setModal(true);

    auto* g = new QGridLayout(this);
    auto* lblProm = new QLabel(QStringLiteral("Vyberte zdanou proměnnou   na kterou zkoumáte citlivost řešení."), this);
    lblProm->setObjectName(QStringLiteral("lblProm"));
    lblProm->setWordWrap(true);
    g->addWidget(lblProm, 0, 0, 1, 2);
    m_cmbProm = new QComboBox(this);
    m_cmbProm->setObjectName(QStringLiteral("cmbProm"));
    g->addWidget(m_cmbProm, 1, 0, 1, 2);

    const char* labels[3] = {"Počáteční hodnota proměnné:", "Koncová hodnota proměnné:", "Krok proměnné:"};
    const char* names[3] = {"lblPoc", "lblKon", "lblKrok"};
    const kv::AnalState& s = kv::analState();
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(labels[i]), this);
        l->setObjectName(QString::fromLatin1(names[i]));
        auto* t = new QLineEdit(q(s.txtPoc[static_cast<size_t>(i)]), this);
        t->setObjectName(QStringLiteral("txtPoc(%1)").arg(i));
        t->installEventFilter(this);
        g->addWidget(l, 2 + i, 0);
        g->addWidget(t, 2 + i, 1);
        m_txtPoc[static_cast<size_t>(i)] = t;
    }
    m_lblQ = new QLabel(this);
    m_lblQ->setObjectName(QStringLiteral("lblQ"));
    g->addWidget(m_lblQ, 5, 0);
    m_cmdAn = new QPushButton(QStringLiteral("Analyzuj"), this);
    m_cmdAn->setObjectName(QStringLiteral("cmdAn"));
    m_cmdAn->setAutoDefault(true);
    g->addWidget(m_cmdAn, 5, 1);

    connect(m_cmbProm, &QComboBox::activated, this, &frmAnal::choose);
    connect(m_cmdAn, &QPushButton::clicked, this, &frmAnal::analyzuj);
}

frmAnal::~frmAnal() = default;

int frmAnal::exec()
{
    if (!kv::analysisMayStart(m_form))
        return QDialog::Rejected;
    return QDialog::exec();
}

void frmAnal::open()
{
    if (kv::analysisMayStart(m_form))
        QDialog::open();
}

void frmAnal::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        activate();
}

// The list is rebuilt on every opening from the unknowns of the last calculation.
void frmAnal::activate()
{
    m_mapa = kv::analMapa(m_k);
    m_cmbProm->clear();
    for (int16_t i : m_mapa)
        m_cmbProm->addItem(QString::fromUtf8(kv::analRowText(i)));
    m_cmbProm->setCurrentIndex(-1);
    m_rowChosen = false;
}

void frmAnal::choose(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= m_mapa.size())
        return;
    m_rowChosen = true;
    m_txtPoc[0]->setText(q(kv::analChooseRow(m_form, m_mapa, row)));
    m_lblQ->setText(q(kv::analUnitHint(kv::analState().AnalProm)));
    m_txtPoc[0]->setFocus();
}

bool frmAnal::eventFilter(QObject* o, QEvent* e)
{
    for (size_t i = 0; i < m_txtPoc.size(); ++i) {
        QLineEdit* t = m_txtPoc[i];
        if (o != t)
            continue;
        if (e->type() == QEvent::FocusIn) {
            selectAllLater(t);
        } else if (isEnterKey(e)) {
            std::string text = t->text().toStdString();
            if (!kv::analEnterValue(text, kv::analState().AnalProm))
                return true;  // not a number: the focus stays
            t->setText(q(text));
            if (i + 1 < m_txtPoc.size())
                m_txtPoc[i + 1]->setFocus();
            else
                m_cmdAn->setFocus();
            return true;  // not the dialog's default button
        }
        return false;
    }
    return QDialog::eventFilter(o, e);
}

void frmAnal::analyzuj()
{
    std::array<std::string, 3> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_txtPoc[i]->text().toStdString();
    if (!kv::analConfirm(m_k, texts, m_rowChosen))
        return;
    kv::analState().txtPoc = texts;
    accept();
    kv::AnalyzaCitlivosti(m_form, m_k);
}

}  // namespace kv::ui
