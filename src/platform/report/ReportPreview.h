#pragma once

#include "platform/report/ReportDocument.h"
#include "platform/ui/Retranslatable.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace report {

// The preview window: the pages one at a time, zoom, page navigation,
// print (with the printer dialog) and save as PDF.
class ReportPreview : public ui::Retranslatable<QDialog> {
    Q_OBJECT
public:
    explicit ReportPreview(const ReportDocument &document, QWidget *parent = nullptr);
    ~ReportPreview() override;

    // 0 fits the page in the window; 0.8 shows it at 80 %.
    void setZoom(qreal zoom);
    qreal zoomFactor() const;
    // From 1.
    int currentPage() const;
    void setCurrentPage(int page);
    int pageCount() const;

protected:
    void retranslateUi() override;

private:
    QToolButton *addButton(const QString &name);
    void updatePageLabel();

    ReportDocument m_document;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
    QWidget *m_bar = nullptr;
    QToolButton *m_first, *m_previous, *m_next, *m_last, *m_zoomIn, *m_zoomOut, *m_fit, *m_print, *m_pdf, *m_close;
};

} // namespace report
