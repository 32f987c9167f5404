#pragma once

#include "platform/report/BandReport.h"

#include <QHash>

namespace report {

// Lays a band report out on pages (BandReport::paginate).
class Pagination {
public:
    Pagination(BandReport &report, ReportDocument &document);
    void run();

private:
    // A band laid out for one row, in the band's own coordinates; a memo's
    // lines are kept apart so that a band taller than a page can be split.
    struct Laid {
        PlacedItem item;
        QStringList lines; // a memo's lines
        qreal lineHeight = 0;
    };
    struct LaidBand {
        QList<Laid> items;
        qreal height = 0;
    };

    void startPage();
    void finishPage();
    void printRows(Band &band);
    void printSubDetail(Band &band);
    void printBand(Band &band, int row);
    LaidBand layOut(Band &band, int row);
    void place(const LaidBand &laid);
    // The part of the band above the height, and what follows.
    static std::pair<LaidBand, LaidBand> split(const LaidBand &laid, qreal height, bool freshPage);
    int fieldOf(const Band &band, const Element &element);
    QString sysDataText(SysDataKind kind) const;

    BandReport &m_report;
    ReportDocument &m_document;
    ReportPage *m_page = nullptr;
    qreal m_width = 0;
    qreal m_y = 0;
    qreal m_bodyTop = 0;
    qreal m_bodyBottom = 0;
    QDateTime m_printedAt;
    QHash<const Element *, int> m_fields; // resolved once per band pass
};

// A text broken into the lines that fit a width, paragraph by paragraph.
QStringList breakLines(const QString &text, const QFont &font, qreal width);

} // namespace report
