#pragma once

#include "TestDatabase.h"
#include "platform/db/SqlText.h"
#include "platform/ui/DataGrid.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QStringList>
#include <QTest>

// A small list for the search dialogs: a name with an apostrophe, mixed case,
// numbers with decimals, dates on both sides of a year, an active flag and a
// row whose columns are null.
inline void createSearchTable(TestDatabase &database)
{
    database.execAdmin(QStringLiteral(
        "create table kavra.teste_pesquisa (codigo numeric(6), nome varchar(60), valor numeric(12,2), emissao date,"
        " ativo numeric(1), extra json);"
        "insert into kavra.teste_pesquisa values"
        " (1, 'D''AVILA', 10.50, date '2024-03-05', 1, '{}'),"
        " (2, 'DAVILA NETO', 1234.50, date '2024-03-15', 1, '{}'),"
        " (3, 'Silva', 5.00, date '2023-12-31', 0, '{}'),"
        " (4, 'CASA DO PRODUTOR', 100.00, date '2024-01-05', 1, '{}'),"
        " (5, null, null, null, 0, '{}');"
        "grant select on kavra.teste_pesquisa to kavra_user"));
}

// The list as the registry screens write theirs: quoted aliases.
inline QString searchStatement()
{
    return QStringLiteral("select codigo \"Código\", nome \"Nome\", valor \"Valor\", emissao \"Emissão\" from kavra.teste_pesquisa");
}

// The texts a grid column shows, row by row (the rows read so far).
inline QStringList columnTexts(const ui::DataGrid *grid, int column = 0)
{
    QStringList texts;
    const QAbstractItemModel *model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->data(model->index(r, column)).toString();
    return texts;
}

inline void chooseText(QComboBox *box, const QString &text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
}

// A click on a column title, as the user gives it.
inline void clickTitle(ui::DataGrid *grid, int column)
{
    QHeaderView *header = grid->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// True when a string literal of the statement holds the text: a typed value
// must reach the database bound, never written into the statement.
inline bool holdsLiteral(const QString &statement, const QString &text)
{
    db::SqlLexer lexer(statement);
    db::SqlToken t;
    while (lexer.next(t))
        if (t.kind == db::SqlTokenKind::String && statement.mid(t.begin, t.size).contains(text))
            return true;
    return false;
}
