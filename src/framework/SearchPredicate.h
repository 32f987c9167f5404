#pragma once

#include "platform/db/Params.h"

#include <QString>
#include <QVariant>

namespace db {
class Field;
}

namespace framework {

// The operators of the search dialogs' lists, whatever their order there.
enum class SearchOperator { Contendo, Iniciado, Finalizado, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
// "&Maiúsculas", "Mi&núsculas", "&Idêntico".
enum class CaseMode { Maiusculas, Minusculas, Identico };

// One search condition: the text for the WHERE line, whose value is the bound
// parameter PESQUISA_VALOR, and that value. The typed text never enters the
// statement.
struct SearchCondition {
    QString sql;
    QVariant value;
    db::DataType valueType = db::DataType::String;

    // Sets the value on the statement's parameter.
    void bind(db::Params &params) const;
};

QString searchParameterName();

// The condition on a field of the list for the operator and the typed value
// (trimmed first). The patterns ("Contendo", "Iniciado", "Finalizado") and
// text columns compare the column as text, as the grid shows it (numbers with
// the decimal comma, dates dd/mm/yyyy), upper- or lower-cased by the mode.
// The comparisons of a number or date column compare values: the text is read
// as a number ("1.234,5" or "1234.5") or a date (dd/mm/yyyy); one that is no
// such value shows an error message and stops silently. An empty text finds
// no row by a comparison. With columnAsStored the mode changes the typed
// value only and the column is compared as stored, so that an index on the
// bare column serves the search.
SearchCondition Predicado(const db::Field &field, SearchOperator operador, CaseMode mode, const QString &valor,
                          bool columnAsStored = false);

} // namespace framework
