#pragma once

// What the tests of list screens and their record forms share: opening the
// record form with a list button and acting in it, typing into a box, the
// texts of a grid's column and the session user's restrictions.
#include "platform/db/TempQuery.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <functional>

namespace tables_test {

// Opens the record form with the button and acts in it; the form is closed
// afterwards when the action left it open. False when no form opened.
template <class Form>
bool openWith(QAbstractButton *button, const std::function<void(Form *)> &action)
{
    ui::ModalDriver driver([&](QWidget *modal) {
        QApplication::setActiveWindow(modal);
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("the record form did not become active");
        action(qobject_cast<Form *>(modal));
        if (modal->isVisible())
            modal->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return driver.ran();
}

inline void type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Clicks a check box or radio button on its mark, as a user does (the
// middle of a box stretched by its layout lies beyond its text).
inline void tick(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// What a grid shows in one column, row by row.
inline QStringList columnTexts(ui::DataGrid *grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts << grid->model()->index(row, column).data().toString();
    return texts;
}

// The grid's row whose first column shows the text; -1 when none does.
inline int rowOf(ui::DataGrid *grid, const QString &first)
{
    return int(columnTexts(grid, 0).indexOf(first));
}

// The session user's restrictions, as the ERP package sets them.
inline void setRestrictions(bool noInsert, bool noUpdate, bool noDelete)
{
    db::TempQuery q(QStringLiteral("select pkg_kavra.set_no_insert(:i), pkg_kavra.set_no_update(:u),"
                                   " pkg_kavra.set_no_delete(:d)"));
    q.paramByName(QStringLiteral("i")).setAsInteger(noInsert);
    q.paramByName(QStringLiteral("u")).setAsInteger(noUpdate);
    q.paramByName(QStringLiteral("d")).setAsInteger(noDelete);
    q.open();
}

// The window is active again once a modal over it closed, as the window
// manager makes it.
inline void activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active again");
}

} // namespace tables_test
