#include "platform/report/ReportPreview.h"

#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPainter.h"
#include "platform/ui/ErrorGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

ReportPreview::ReportPreview(const ReportDocument &document, QWidget *parent)
    : Retranslatable(parent), m_document(document), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    m_printer->setPageLayout(document.layout);
    m_printer->setFullPage(false);

    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("ToolBar"));
    auto *bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(4, 2, 4, 2);
    m_first = addButton(QStringLiteral("B_Primeira"));
    m_previous = addButton(QStringLiteral("B_Anterior"));
    m_next = addButton(QStringLiteral("B_Proxima"));
    m_last = addButton(QStringLiteral("B_Ultima"));
    m_pageLabel = new QLabel(m_bar);
    m_pageLabel->setObjectName(QStringLiteral("L_Pagina"));
    bar->addWidget(m_pageLabel);
    bar->addSpacing(16);
    m_zoomIn = addButton(QStringLiteral("B_Aumentar"));
    m_zoomOut = addButton(QStringLiteral("B_Diminuir"));
    m_fit = addButton(QStringLiteral("B_PaginaInteira"));
    bar->addSpacing(16);
    m_print = addButton(QStringLiteral("B_Imprime"));
    m_pdf = addButton(QStringLiteral("B_SalvarPdf"));
    bar->addStretch();
    m_close = addButton(QStringLiteral("B_Fechar"));
    m_first->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    m_previous->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_last->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    m_pdf->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    m_view->setObjectName(QStringLiteral("Pages"));
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        ui::guard([&] {
            QPainter painter(printer);
            paintPages(painter, *printer, m_document);
        });
    });
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, [this] { updatePageLabel(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_view, 1);

    ui::connectGuarded(m_first, &QToolButton::clicked, this, [this] { setCurrentPage(1); });
    ui::connectGuarded(m_previous, &QToolButton::clicked, this, [this] { setCurrentPage(currentPage() - 1); });
    ui::connectGuarded(m_next, &QToolButton::clicked, this, [this] { setCurrentPage(currentPage() + 1); });
    ui::connectGuarded(m_last, &QToolButton::clicked, this, [this] { setCurrentPage(pageCount()); });
    ui::connectGuarded(m_zoomIn, &QToolButton::clicked, this, [this] { m_view->zoomIn(1.25); });
    ui::connectGuarded(m_zoomOut, &QToolButton::clicked, this, [this] { m_view->zoomOut(1.25); });
    ui::connectGuarded(m_fit, &QToolButton::clicked, this, [this] { setZoom(0); });
    ui::connectGuarded(m_print, &QToolButton::clicked, this, [this] { ReportOutput::printWithDialog(m_document, this); });
    ui::connectGuarded(m_pdf, &QToolButton::clicked, this, [this] { ReportOutput::savePdf(m_document, this); });
    ui::connectGuarded(m_close, &QToolButton::clicked, this, [this] { close(); });

    resize(900, 700);
    setZoom(0);
    retranslateUi();
}

ReportPreview::~ReportPreview() = default;

QToolButton *ReportPreview::addButton(const QString &name)
{
    auto *button = new QToolButton(m_bar);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    static_cast<QHBoxLayout *>(m_bar->layout())->addWidget(button);
    return button;
}

void ReportPreview::setZoom(qreal zoom)
{
    if (zoom > 0) {
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(zoom);
    } else {
        m_view->fitInView();
    }
}

qreal ReportPreview::zoomFactor() const
{
    return m_view->zoomFactor();
}

int ReportPreview::currentPage() const
{
    return m_view->currentPage();
}

void ReportPreview::setCurrentPage(int page)
{
    m_view->setCurrentPage(qBound(1, page, qMax(1, pageCount())));
    updatePageLabel();
}

int ReportPreview::pageCount() const
{
    return m_document.pageCount();
}

void ReportPreview::updatePageLabel()
{
    m_pageLabel->setText(tr("Página %1 de %2").arg(currentPage()).arg(pageCount()));
}

void ReportPreview::retranslateUi()
{
    setWindowTitle(m_document.title.isEmpty() ? tr("Visualização") : m_document.title);
    m_first->setText(tr("Primeira"));
    m_previous->setText(tr("Anterior"));
    m_next->setText(tr("Próxima"));
    m_last->setText(tr("Última"));
    m_zoomIn->setText(tr("Aumentar"));
    m_zoomOut->setText(tr("Diminuir"));
    m_fit->setText(tr("Página inteira"));
    m_print->setText(tr("&Imprime"));
    m_pdf->setText(tr("Salvar PDF"));
    m_close->setText(tr("&Fechar"));
    updatePageLabel();
}

} // namespace report
