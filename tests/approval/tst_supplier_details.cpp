// "&Detalhes" of the approval screen: the supplier's registry record of the
// current order, opened through the registry for looking only, and nothing
// left open in the session afterwards.
#include "ApprovalScreen.h"
#include "TestRegistry.h"
#include "module/Module.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "registry/detail/Papeis.h"
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include <QDialog>

class SupplierDetailsTest : public ApprovalScreenBase {
    Q_OBJECT

    struct Opening {
        bool somenteLeitura = false;
        qlonglong idEntidade = 0;
        bool transacao = false;
    };
    QList<Opening> m_openings;

private slots:
    void init()
    {
        ApprovalScreenBase::init();
        module::wireLayers();
        m_openings.clear();
        // The supplier's screen as the role contract sees it: what it was
        // asked for and what the detail prepared for it.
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
    void cleanup()
    {
        registry::setRoleForm(registry::Papel::Fornecedor, {});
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
