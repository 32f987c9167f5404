#pragma once

// What the approval screen's tests share: opening the screen for a session
// company on the demo orders, reading its grids as the user sees them,
// clicking an order, and answering the password confirmation.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModalDriver.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

class ApprovalScreenBase : public ScreenTest {
    Q_OBJECT

protected:
    std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo> m_screen;

    // The session's current company (none when negative) and a clock on the
    // demo's date, so that stock reads the same balances.
    static void prepareSession(int empresa)
    {
        if (empresa >= 0) {
            db::TempQuery company(QStringLiteral("select pkg_kavra.set_empresa(:e)"));
            company.paramByName(QStringLiteral("e")).setAsInteger(empresa);
            company.execSql();
        }
        db::TempQuery clock(QStringLiteral("select set_config('kavra.sysdate', '2025-07-15 14:00:00', false)"));
        clock.execSql();
    }

    // Opens the screen as the host does for the session's company.
    [[nodiscard]] bool openScreen(int empresa)
    {
        prepareSession(empresa);
        m_screen = std::make_unique<TF_Aprovar_Compra_Detalhes_Novo>();
        F_Aprovar_Compra_Detalhes_Novo = m_screen.get();
        return showActive(m_screen.get());
    }

    void closeScreen()
    {
        F_Aprovar_Compra_Detalhes_Novo = nullptr;
        m_screen.reset();
    }

    static QString cell(ui::DataGrid *grid, int row, int column)
    {
        return grid->model()->data(grid->model()->index(row, column)).toString();
    }
    static QStringList column(ui::DataGrid *grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << cell(grid, r, c);
        return out;
    }

    // The numbers of the listed orders, top to bottom, from "Ordem Compra".
    QStringList orders() const
    {
        QStringList out;
        for (const QString &text : column(m_screen->DBGrid1, 2))
            out << QString::number(text.section(QLatin1Char('/'), 1).trimmed().toInt());
        return out;
    }
    int rowOf(int numero) const { return int(orders().indexOf(QString::number(numero))); }
    // The number of the order the screen has current.
    int currentOrder() const
    {
        const int row = m_screen->DBGrid1->currentIndex().row();
        return row < 0 ? 0 : orders().value(row).toInt();
    }

    void clickRow(ui::DataGrid *grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
    }
    void clickOrder(int numero) { clickRow(m_screen->DBGrid1, rowOf(numero)); }
    void clickTitle(ui::DataGrid *grid, int column)
    {
        QHeaderView *header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    QColor orderColour(int numero) const
    {
        return m_screen->DBGrid1->model()->data(m_screen->DBGrid1->model()->index(rowOf(numero), 0), Qt::ForegroundRole).value<QColor>();
    }

    // Answers the next password confirmation by typing the password and
    // pressing "&OK"; when it is refused, "&Cancela" gives up.
    static void answerLogin(const QString &password)
    {
        ui::ModalDriver::onNextModal([password](QWidget *login) {
            QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("Senha")), password);
            QTest::mouseClick(login->findChild<QToolButton *>(QStringLiteral("B_OK")), Qt::LeftButton);
            if (login->isVisible())
                QTest::mouseClick(login->findChild<QToolButton *>(QStringLiteral("B_Cancela")), Qt::LeftButton);
        });
    }
    static QString password(const QString &user = QStringLiteral("APROVADOR")) { return TestDatabase::demoPassword(user); }

    // Clicks a decision button and confirms it with the user's password.
    void decide(QPushButton *button, const QString &pw)
    {
        answerLogin(pw);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QVariant orderValue(int numero, const QString &column)
    {
        return database().valueAdmin(
            QStringLiteral("select %1 from kavra_mat.ordem_compra where ano_ordem_compra = 2025 and numero_ordem_compra = ?")
                .arg(column),
            {numero});
    }
    int steps(int numero, const QString &user)
    {
        return database()
            .valueAdmin(QStringLiteral("select count(*) from kavra_mat.aprovacao_ordem_compra where ano_ordem_compra = 2025"
                                       " and numero_ordem_compra = ? and usuario = ?"),
                        {numero, user})
            .toInt();
    }

protected slots:
    void cleanup()
    {
        closeScreen();
        ScreenTest::cleanup();
    }
};
