// "&Detalhes" of the approval screen: the supplier's registry record of the
// current order, opened through the registry for looking only, and nothing
// left open in the session afterwards.
#include "ApprovalScreen.h"
#include "TestRegistry.h"
#include "module/Module.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageService.h"
#include "registry/detail/Papeis.h"
#include "registry/detail/TF_Entidade2_Detalhe.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

class SupplierDetailsTest : public ApprovalScreenBase {
    Q_OBJECT

    struct Opening {
        bool somenteLeitura = false;
        qlonglong idEntidade = 0;
        bool transacao = false;
    };
    QList<Opening> m_openings;

    // The supplier's screen as the role contract sees it: what it was asked
    // for and what the detail prepared for it.
    void recordOpenings()
    {
        registry::setRoleForm(registry::Papel::Fornecedor, [this](QWidget *owner, bool somenteLeitura) {
            Opening o;
            o.somenteLeitura = somenteLeitura;
            o.idEntidade = F_Entidade2_Detalhe->qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
            o.transacao = dataBase().inTransaction();
            m_openings << o;
            auto *form = new QDialog(owner);
            form->setObjectName(QStringLiteral("F_Entidade2_Fornecedor"));
            return form;
        });
    }

private slots:
    void init()
    {
        ApprovalScreenBase::init();
        module::wireLayers();
        m_openings.clear();
    }
    void cleanup()
    {
        registry::restoreRoleForms();
        ApprovalScreenBase::cleanup();
    }

    void theSupplierOfTheOrderIsShownReadOnlyAndNothingIsLeftOpen_data()
    {
        QTest::addColumn<int>("ativa");
        QTest::newRow("active entity") << 1;
        QTest::newRow("inactive entity") << 0;
    }
    void theSupplierOfTheOrderIsShownReadOnlyAndNothingIsLeftOpen()
    {
        QFETCH(int, ativa);
        recordOpenings();
        database().execAdmin(QStringLiteral("update kavra_ven.entidade set ativa = %1 where id_entidade = 901").arg(ativa));
        QVERIFY(openScreen(1));
        clickOrder(1); // supplier 901
        QVERIFY(m_screen->b_fornecedor->isEnabled());
        QString shownForm;
        ui::ModalDriver driver([&shownForm](QWidget *form) {
            shownForm = form->objectName();
            form->close();
        });
        QTest::mouseClick(m_screen->b_fornecedor, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(shownForm, QStringLiteral("F_Entidade2_Fornecedor"));
        QCOMPARE(m_openings.size(), 1);
        QVERIFY(m_openings[0].somenteLeitura);
        QCOMPARE(m_openings[0].idEntidade, 901);
        QVERIFY2(ui::MessageService::shown().isEmpty(), qPrintable(ui::MessageService::last().text));
        // The detail's transaction was ended: nothing is held for later work.
        QVERIFY(!dataBase().inTransaction());
        QVERIFY(F_Entidade2_Detalhe == nullptr);

        // An approval made afterwards is seen at once from another session.
        decide(m_screen->B_AP_ORDEM, password());
        QCOMPARE(steps(1, QStringLiteral("APROVADOR")), 1);
        QVERIFY(!dataBase().inTransaction());
    }

    // The real supplier screen: everything locked but "&Sair", for an active
    // entity too; what is typed reaches nothing.
    void theSupplierScreenIsLockedForTheApprover()
    {
        QVERIFY(openScreen(1));
        clickOrder(1); // supplier 901, an active entity
        QStringList usable;
        QString vendedor;
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *form = qobject_cast<TF_Entidade2_Fornecedor *>(modal);
            QVERIFY(form);
            vendedor = form->dbeNomeVendedor->text();
            QTest::keyClicks(form->dbeNomeVendedor, QStringLiteral("outro"));
            for (QWidget *w : form->findChildren<QWidget *>()) {
                auto *edit = qobject_cast<QLineEdit *>(w);
                auto *button = qobject_cast<QAbstractButton *>(w);
                if ((edit && edit->isEnabled() && !edit->isReadOnly() && edit->isVisibleTo(form))
                    || (button && button->isEnabled() && button->isVisibleTo(form)))
                    usable << w->objectName();
            }
            QTest::mouseClick(form->B_Sair, Qt::LeftButton);
        });
        QTest::mouseClick(m_screen->b_fornecedor, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(vendedor, QStringLiteral("RENATO ALVES"));
        QCOMPARE(usable, QStringList{QStringLiteral("B_Sair")});
        QVERIFY2(ui::MessageService::shown().isEmpty(), qPrintable(ui::MessageService::last().text));
        QVERIFY(!dataBase().inTransaction());
        QCOMPARE(database().valueAdmin(QStringLiteral("select nome_vendedor from kavra_mat.fornecedor where codigo_fornecedor = 901"))
                     .toString(),
                 QStringLiteral("RENATO ALVES"));
    }

    void aSupplierWithoutARegistryRecordHasNoDetails()
    {
        QVERIFY(openScreen(1));
        clickOrder(4); // supplier 904 has no entity
        QVERIFY(!m_screen->b_fornecedor->isEnabled());
        clickOrder(2); // supplier 903 has one
        QVERIFY(m_screen->b_fornecedor->isEnabled());
    }
};

static RegisterTest<SupplierDetailsTest> registerSupplierDetails;

#include "tst_supplier_details.moc"
