#pragma once

#include "platform/core/Error.h"
#include "platform/db/Params.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The filter dialogs' criteria, never sent as typed: the criterion text is
// read by a small grammar of our own and the criterion rows by their fixed
// operators, and both compile to a condition whose values are placeholders
// (":FILTRO_1", ":FILTRO_2", ...) with a typed parameter each, bound by name.
// Field names come only from the list's own fields.
//
// The criterion text:
//
//     criterion := [expr]
//     expr      := term | expr AND expr | expr OR expr | ( expr )
//     term      := field cmp value
//                | field LIKE 'pattern'
//                | field BETWEEN value AND value
//                | field IN ( value {, value} )
//                | field IS [NOT] NULL
//     cmp       := = | <> | < | > | <= | >=
//     field     := a field of the list, bare or in double quotes ("NOME")
//     value     := 'text' | number | TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY')
//
// Key words in any case; AND binds before OR; comments and blanks are
// ignored. Texts double a quote inside ('D''AVILA'); a number is written
// with a point (1234.56); a date field takes TO_DATE(...) or 'dd/mm/yyyy',
// read here (the server's date style would read 05/03 as 3 May). A LIKE
// pattern keeps "%" and "_" as wildcards and matches what the grid shows:
// numbers as text, dates as dd/mm/yyyy.
namespace framework {

// A field of the list a criterion may name, as the database reported it.
struct FilterField {
    QString name;
    db::DataType type = db::DataType::String;
};

// One row of the criterion table, texts as typed.
struct CriterioFiltro {
    QString conector; // "E" or "OU"; the first row's is not used
    QString campo;    // a field's name
    QString operador; // one of criterionOperators()
    QString valor1;
    QString valor2;

    friend bool operator==(const CriterioFiltro &, const CriterioFiltro &) = default;
};

// The operators of the criterion table, as the dialog lists them.
const QStringList &criterionOperators();

// A criterion that cannot be read, or a value that does not fit its field.
class FilterError : public core::Error {
public:
    enum class Kind { Syntax, Value, Date };
    FilterError(Kind kind, qsizetype position, const QString &message)
        : core::Error(message), m_kind(kind), m_position(position)
    {
    }
    Kind kind() const { return m_kind; }
    // In the criterion text, from 1; 0 for a row or the sort list.
    qsizetype position() const { return m_position; }

private:
    Kind m_kind;
    qsizetype m_position;
};

// The field a name written in a criterion means: the same name first, else
// the one field of that name in any case; null when none.
const FilterField *findField(const QList<FilterField> &fields, const QString &name);
// The names the dialogs show, one per field: in capitals, unless two fields
// would then look alike (the criterion finds either way).
QStringList fieldCaptions(const QList<FilterField> &fields);

// Compiles criteria and sort lists over one list's fields. Each placeholder
// gets the next free number; names in takenNames (the list's own parameters)
// are skipped. Throws FilterError.
class FilterCompiler {
public:
    explicit FilterCompiler(QList<FilterField> fields, const QStringList &takenNames = {});

    const FilterField *field(const QString &name) const { return findField(m_fields, name); }

    // The criterion text as a condition; empty for a text without terms.
    QString criterion(const QString &text);
    // The criterion rows as the lines of a WHERE clause: the first as
    // "  <condition>", each other "AND  <condition>" or "OR  <condition>".
    QStringList rows(const QList<CriterioFiltro> &rows);
    // The sort list (entries "FIELD" or "FIELD desc") as an ORDER BY list
    // ("nome" desc, "codigo"); empty for an empty list.
    QString orderBy(const QStringList &entries) const;
    // The field a sort entry names, whether it sorts descending; null when none.
    const FilterField *orderField(const QString &entry, bool *descending = nullptr) const;

    // The parameters of everything compiled so far, in placeholder order.
    const QList<db::Param> &params() const { return m_params; }

private:
    friend class CriterionParser;
    // A placeholder for the value: ":FILTRO_k".
    QString addParam(const QVariant &value, db::DataType type);

    QList<FilterField> m_fields;
    QStringList m_taken;
    QList<db::Param> m_params;
    int m_next = 1;
};

// What an operator button writes for a typed value: a text between single
// quotes (a quote doubled), a number plainly (a typed "1.234,56" as 1234.56),
// a date as TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY'). Nothing for a date field
// and a value that is no dd/mm/yyyy date.
std::optional<QString> criterionLiteral(const FilterField &field, const QString &typed);
// A text between single quotes, a quote inside doubled.
QString textLiteral(const QString &text);

// The platform's comma text of a list: entries separated by commas, an entry
// holding a blank, comma or double quote written in double quotes (a quote
// doubled): "NOME desc",CODIGO.
QStringList splitCommaText(const QString &text);
QString joinCommaText(const QStringList &entries);

} // namespace framework
