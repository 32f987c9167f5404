// The entity detail's data entry: the legal-form switch, the document checks
// on leaving the box and before a save, and the checks before every post.
#include "EntityDetailTest.h"

#include "TestRegistry.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/MessageService.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using ui::MessageService;

// Drives the entity detail screen the way a user would and compares what it shows with what it
// keeps. A test opens the detail on an entity, or on a new one with id 0, types into boxes through
// typeInto and, where a save matters, clicks B_Grava. It then reads the last message, the focus,
// the pending values in qryEntidade and the stored row. A detail that is still visible after
// B_Grava means the save was refused, and a closed one means it went through. Configuration and
// user are set before openDetail, so the screen works under them from the start.
class EntityDetailValidationTest : public EntityDetailTest {
    Q_OBJECT

    static QString lastText() { return MessageService::last().text; }
    // Joins the messages shown so far, so that a save which fails unexpectedly prints its reason
    // through QVERIFY2 and not just a false condition.
    static QString texts()
    {
        QStringList out;
        for (const ui::ShownMessage &m : MessageService::shown())
            out << m.text;
        return out.join(QStringLiteral(" | "));
    }
    // Reads the dataset behind the screen, not the table, so it sees values typed or defaulted
    // that have not been saved yet. Use database().valueAdmin for what was really stored.
    QString field(const char *name) const
    {
        return m_detail->qryEntidade->fieldByName(QLatin1String(name)).asString();
    }
    // The text goes into the statement as it stands, so it has to be valid SQL of the form column
    // = value. There is no where clause: each row of the table is changed.
    void setConfig(const QString &assignments)
    {
        database().execAdmin(QStringLiteral("update kavra.config_kavra set %1").arg(assignments));
    }
    // findChild gives null for an unknown name and the callers dereference the result at once, so
    // a renamed label ends the run with a crash and not with a failed comparison.
    QLabel *label(const char *name) const { return m_detail->findChild<QLabel *>(QLatin1String(name)); }

private slots:
    // Leaving the document box checks it; a refusal keeps the focus there.
    void theDocumentIsCheckedOnLeavingItsBox_data()
    {
        // QFETCH looks columns up by name and type, and the << of a row must follow this order
        // with exactly these types. That is why the ids below are wrapped in qlonglong(...).
        QTest::addColumn<qlonglong>("entity");
        QTest::addColumn<int>("temporarios");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("temporario");
        // 1005 is a natural person, 1002 a firm.
        QTest::newRow("valid CPF") << qlonglong(1005) << 0 << QStringLiteral("12345678909") << QString() << false << 0;
        // The check-digit arithmetic alone would accept this one: the weights 10 to 2 add up to
        // 54, and 540 mod 11 is 1; the weights 11 to 2 add up to 65, and 650 mod 11 is 1 again. It
        // therefore takes a separate rule on equal digits to refuse it.
        QTest::newRow("CPF of equal digits") << qlonglong(1005) << 0 << QStringLiteral("11111111111")
                                             << QStringLiteral("CPF inválido !") << true << 0;
        QTest::newRow("CPF of equal digits, temporary documents on")
            << qlonglong(1005) << 1 << QStringLiteral("11111111111") << QStringLiteral("CPF inválido !") << true << 1;
        // Differs from the valid 12345678909 in the last digit alone. The second sum is 255, and
        // 2550 mod 11 is 9, so an 8 there is wrong.
        QTest::newRow("CPF with a wrong check digit") << qlonglong(1005) << 0 << QStringLiteral("12345678908")
                                                      << QStringLiteral("CPF inválido !") << true << 0;
        // The message is the same as without temporary documents, but the document is now marked,
        // with 1 expected in DOCUMENTO_TEMPORARIO.
        QTest::newRow("CPF with a wrong check digit, temporary documents on")
            << qlonglong(1005) << 1 << QStringLiteral("12345678908") << QStringLiteral("CPF inválido !") << false << 1;
        QTest::newRow("valid CNPJ") << qlonglong(1002) << 0 << QStringLiteral("11222333000181") << QString() << false << 0;
        // One more than the valid ...81 in the last digit: the second weighted sum is 120, which
        // leaves 10 mod 11, so that digit has to be 11 - 10 = 1.
        QTest::newRow("CNPJ with a wrong check digit") << qlonglong(1002) << 0 << QStringLiteral("11222333000182")
                                                       << QStringLiteral("CNPJ inválido! ") << true << 0;
        // Unlike the CPF of equal digits, this number also fails the arithmetic: 9 times the
        // weights' sum of 58 is 522, which leaves 5 mod 11, so the first check digit would be 6.
        QTest::newRow("the CNPJ of nines") << qlonglong(1002) << 0 << QStringLiteral("99999999999999")
                                           << QStringLiteral("CNPJ inválido! ") << true << 0;
        QTest::newRow("CNPJ with a wrong check digit, temporary documents on")
            << qlonglong(1002) << 1 << QStringLiteral("11222333000182") << QStringLiteral("CNPJ inválido! ") << false << 1;
        // The check digits of this number are right, so the duplicate check is what refuses it. It
        // belongs to the entity with code 1001, as the message in
        // gravaRefusesAnotherEntitysDocument shows.
        QTest::newRow("another active entity's CNPJ") << qlonglong(1002) << 0 << QStringLiteral("31058247000192")
                                                      << QStringLiteral("Este Documento já existe! ") << true << 0;
        // Also a number with right check digits. The owner being inactive does not free the
        // document; it only changes the message.
        QTest::newRow("an inactive entity's CNPJ")
            << qlonglong(1002) << 0 << QStringLiteral("57392018000101")
            << QStringLiteral("Este CNPJ/CPF já está cadastrado e a Entidade encontra-se Inativa, por favor verifique! ")
            << true << 0;
    }
    void theDocumentIsCheckedOnLeavingItsBox()
    {
        QFETCH(qlonglong, entity);
        QFETCH(int, temporarios);
        QFETCH(QString, documento);
        QFETCH(QString, message);
        QFETCH(bool, refused);
        QFETCH(int, temporario);
        // Written before the detail opens, so the setting holds whether the screen reads it on
        // opening or on the check.
        setConfig(QStringLiteral("utiliza_controle_cnpj_temp = %1").arg(temporarios));
        TF_Entidade2_Detalhe &d = openDetail(entity);
        typeInto(d.dbeCPF_CNPJ, documento);
        // Nothing is clicked after typing, so this message comes from leaving the box. A row
        // without a message expects the empty string.
        QCOMPARE(lastText(), message);
        // A refusal, and a document marked temporary, keep the focus in the box.
        QCOMPARE(d.dbeCPF_CNPJ->hasFocus(), refused || temporario == 1);
        // The typed digits stay in the dataset even after a refusal, so the user can correct them;
        // the check does not put the old document back.
        QCOMPARE(d.qryEntidade->fieldByName(QStringLiteral("CPF_CNPJ")).asString(), documento);
        QCOMPARE(d.qryEntidade->fieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).asInteger(), qlonglong(temporario));
    }

    // Marked temporary, the document is not checked again; where temporary
    // documents are off, the CPF of equal digits is refused every time.
    void aTemporaryDocumentIsNotCheckedAgain_data()
    {
        QTest::addColumn<int>("temporarios");
        QTest::addColumn<bool>("saved");
        // With temporary documents on, the first check on leaving the box sets the mark, and the
        // save then accepts the same number.
        QTest::newRow("temporary documents on") << 1 << true;
        QTest::newRow("temporary documents off") << 0 << false;
    }
    void aTemporaryDocumentIsNotCheckedAgain()
    {
        QFETCH(int, temporarios);
        QFETCH(bool, saved);
        setConfig(QStringLiteral("utiliza_controle_cnpj_temp = %1").arg(temporarios));
        TF_Entidade2_Detalhe &d = openDetail(1005);
        typeInto(d.dbeCPF_CNPJ, QStringLiteral("11111111111"));
        // The click comes after the box was already checked once, so this is the second chance for
        // the check to speak: it is skipped for a marked document and repeated for an unmarked
        // one.
        click(d.B_Grava);
        QCOMPARE(!d.isVisible(), saved);
        // Number and mark are read as one string, so a single comparison proves both. After a
        // refusal it must still be the original document with mark 0, not the typed one.
        QCOMPARE(database().valueAdmin(QStringLiteral("select cpf_cnpj || '/' || documento_temporario from"
                                                      " kavra_ven.entidade where id_entidade = 1005")).toString(),
                 saved ? QStringLiteral("11111111111/1") : QStringLiteral("27481536937/0"));
        if (!saved)
            QCOMPARE(lastText(), QStringLiteral("CPF inválido !"));
    }

    // The same duplicate is caught twice with different texts: a short one on leaving the box, and
    // one on saving that names the owner. The first refusal does not stop the user from clicking
    // B_Grava, so the save has to check again.
    void gravaRefusesAnotherEntitysDocument()
    {
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeCPF_CNPJ, QStringLiteral("31058247000192"));
        QCOMPARE(lastText(), QStringLiteral("Este Documento já existe! "));
        click(d.B_Grava);
        QVERIFY(d.isVisible());
        QCOMPARE(MessageService::last().caption, QStringLiteral("Mensagem"));
        // The digits were typed plain, 31058247000192, and the message shows them formatted as
        // 31.058.247/0001-92.
        QCOMPARE(lastText(), QStringLiteral("A entidade \"AGROPECUARIA BOA SAFRA LTDA\" (código 1001) já possui o CPF/CNPJ"
                                            " \"31.058.247/0001-92\"."));
        QCOMPARE(database().valueAdmin(QStringLiteral("select cpf_cnpj from kavra_ven.entidade where id_entidade = 1002"))
                     .toString(),
                 QStringLiteral("28461937000183"));
    }

    // The first check that fails before the post gives its message; nothing is saved.
    void theChecksBeforeSavingStopAtTheFirstFailure_data()
    {
        // Each row spoils one box of an entity that is otherwise complete, so the expected message
        // can come from that box's check alone. The texts are compared exactly, including the
        // blank at the end of some of them.
        QTest::addColumn<qlonglong>("entity");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("district emptied") << qlonglong(1002) << QStringLiteral("dbeBairro") << QString()
                                          << QStringLiteral("O Campo Bairro não pode ser nulo! ");
        QTest::newRow("number emptied") << qlonglong(1002) << QStringLiteral("DBENUMERO") << QString()
                                        << QStringLiteral("O Campo Número não pode ser nulo! ");
        // Without its point and blank, "A.B C" leaves ABC. That is three characters, and the rule
        // asks for more than three.
        QTest::newRow("three characters of address") << qlonglong(1002) << QStringLiteral("dbeEndereco")
                                                      << QStringLiteral("A.B C")
                                                      << QStringLiteral("O campo endereço deve conter mais que três "
                                                                        "caracteres, diferentes de pontos e espaços! ");
        QTest::newRow("postal code emptied") << qlonglong(1002) << QStringLiteral("dbeCEP") << QString()
                                             << QStringLiteral("CEP não encontrado!"); // looked up before the post
        QTest::newRow("state registration emptied") << qlonglong(1002) << QStringLiteral("dbeRG_IE") << QString()
                                                    << QStringLiteral("O campo \"RG/Inscr. Est.\" não pode ser nulo.");
        QTest::newRow("e-mail") << qlonglong(1002) << QStringLiteral("dbeEMail") << QStringLiteral("vendas@")
                                << QStringLiteral("Atenção! Este email é inválido! Por favor verifique!");
        // A natural person's identity card has its own box, DBERG, while the firm in the row on
        // the state registration uses dbeRG_IE.
        QTest::newRow("identity card of a person") << qlonglong(1005) << QStringLiteral("DBERG") << QString()
                                                   << QStringLiteral("Para Pessoa Física, é necessário preencher o campo "
                                                                     "RG! Por favor, verifique! ");
        // 3324820 is one digit short of the minimum of eight.
        QTest::newRow("phone of seven characters") << qlonglong(1002) << QStringLiteral("dbeTelefone")
                                                   << QStringLiteral("3324820")
                                                   << QStringLiteral("Campo Telefone, obrigatório ter no mínimo 8 dígitos!");
        // Eight digits, so the length check lets it through and the rule on a repeated digit has
        // to catch it. The blanks between the digits must not hide the repetition.
        QTest::newRow("phone of one repeated digit") << qlonglong(1002) << QStringLiteral("dbeTelefone")
                                                     << QStringLiteral("1 1 1 1 1 1 1 1")
                                                     << QStringLiteral("Número de Telefone Inválido!");
        QTest::newRow("fax of seven characters") << qlonglong(1002) << QStringLiteral("dbeFAX") << QStringLiteral("3324820")
                                                 << QStringLiteral("Campo FAX, obrigatório ter no mínimo 8 dígitos!");
    }
    void theChecksBeforeSavingStopAtTheFirstFailure()
    {
        QFETCH(qlonglong, entity);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TF_Entidade2_Detalhe &d = openDetail(entity);
        // The whole row as one JSON text: a change to any column would show in the comparison at
        // the end, not just one to the column under test.
        const QString before = database().valueAdmin(QStringLiteral("select row_to_json(e)::text from kavra_ven.entidade e"
                                                                    " where id_entidade = ?"), {entity}).toString();
        // The box is found by its object name, as the row gives it. A misspelt name, or a box that
        // is no DBEdit, yields null.
        typeInto(d.findChild<ui::DBEdit *>(box), typed);
        // Leaving the box may already have shown a message of its own. Clearing here makes the
        // count below cover the save alone.
        MessageService::clear();
        click(d.B_Grava);
        QVERIFY(d.isVisible());
        QCOMPARE(lastText(), message);
        // Exactly one message proves that the checks stop at the first failure and do not go on to
        // report others.
        QCOMPARE(MessageService::shown().size(), 1);
        // Still in Edit: the post did not happen, and the typed values wait in the screen for
        // correction.
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Edit);
        QCOMPARE(database().valueAdmin(QStringLiteral("select row_to_json(e)::text from kavra_ven.entidade e"
                                                      " where id_entidade = ?"), {entity}).toString(),
                 before);
    }

    // The state's own rule checks the registration on leaving its box;
    // points and hyphens typed are dropped.
    void theStateRegistrationIsCheckedOnLeavingItsBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        // Point and hyphen fall away, so 123.45678-50 is kept as 1234567850.
        QTest::newRow("valid in Paraná") << QStringLiteral("123.45678-50") << QStringLiteral("1234567850") << false;
        // The valid number with its last digit raised from 0 to 1.
        QTest::newRow("wrong check digit") << QStringLiteral("1234567851") << QStringLiteral("1234567851") << true;
        // The word for an exempt party is accepted in place of a number, and it is stored in
        // capitals although typed small.
        QTest::newRow("exempt") << QStringLiteral("isento") << QStringLiteral("ISENTO") << false;
    }
    void theStateRegistrationIsCheckedOnLeavingItsBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeRG_IE, typed);
        // Holds for the refused number as well: it stays in the field, cleaned of punctuation,
        // while the focus stays in the box.
        QCOMPARE(field("RG_INSCRICAO"), stored);
        QCOMPARE(lastText(), refused ? QStringLiteral("A Inscrição Estadual não é válida !") : QString());
        QCOMPARE(d.dbeRG_IE->hasFocus(), refused);
        // Saving despite the refusal must not get round the rule, so the detail has to stay open
        // for the wrong number and close for the other two.
        click(d.B_Grava);
        QCOMPARE(d.isVisible(), refused);
        if (!refused)
            QCOMPARE(database().valueAdmin(QStringLiteral("select rg_inscricao from kavra_ven.entidade where id_entidade = 1002"))
                         .toString(),
                     stored);
    }

    // The accepting side of two limits tested above. Without point and blanks, "R. A B C D" leaves
    // RABCD, which is more than three characters, and 33248201 has exactly the minimum of eight
    // digits.
    void anAddressOfFourCharactersAndAPhoneOfEightDigitsPass()
    {
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeEndereco, QStringLiteral("R. A B C D"));
        typeInto(d.dbeTelefone, QStringLiteral("33248201"));
        click(d.B_Grava);
        QVERIFY2(!d.isVisible(), qPrintable(texts()));
        // The address is stored with its point and blanks: they are left out for counting only.
        QCOMPARE(database().valueAdmin(QStringLiteral("select endereco || '/' || fone from kavra_ven.entidade"
                                                      " where id_entidade = 1002")).toString(),
                 QStringLiteral("R. A B C D/33248201"));
    }

    // With the setting on, an emptied phone gets a message of its own, different from the one for
    // a phone that is too short.
    void theRequiredPhoneIsAskedFor()
    {
        setConfig(QStringLiteral("obrigatoriedade_telefone = 1"));
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeTelefone, QString());
        click(d.B_Grava);
        QVERIFY(d.isVisible());
        QCOMPARE(lastText(), QStringLiteral("É necessário informar o Telefone, por favor verifique! "));
    }

    // The switch of the legal form on a new entity, in a Brazilian company.
    void theLegalFormSwitchesLabelsMasksAndDefaults()
    {
        // A new entity starts as a firm, so the checks down to the first click describe the
        // defaults before any switch.
        TF_Entidade2_Detalhe &d = openDetail(0, true, QStringLiteral("N"));
        QVERIFY(d.dbrgFormaJuridica->isEnabled());
        QCOMPARE(label("lblCPF_CNPJ")->text(), QStringLiteral("CNPJ"));
        QCOMPARE(label("lblRazaoSocial")->text(), QStringLiteral("Razão Social"));
        QVERIFY(d.PnlDadosAddJ->isVisible());
        QVERIFY(!d.Panel4->isVisible());
        QVERIFY(!d.sbPesquisaCPF_CNPJ->isVisible());
        QCOMPARE(field("DESCRICAO_PAIS"), QStringLiteral("BRASIL"));
        QVERIFY(!d.dbeCidade->isEnabled());

        // Button 1 stands for F and button 2 for E in TIPO_ENTIDADE. The order of the buttons in
        // the group therefore matters.
        click(d.dbrgFormaJuridica->button(1));
        QCOMPARE(field("TIPO_ENTIDADE"), QStringLiteral("F"));
        QCOMPARE(label("lblCPF_CNPJ")->text(), QStringLiteral("CPF"));
        QCOMPARE(label("lblRazaoSocial")->text(), QStringLiteral("Nome"));
        QVERIFY(d.Panel4->isVisible());
        QVERIFY(d.PnlDadosAddF->isVisible());
        QVERIFY(!d.PnlDadosAddJ->isVisible());
        // The switch fills this in by itself; nothing was typed into the registration.
        QCOMPARE(field("RG_INSCRICAO"), QStringLiteral("ISENTO"));
        typeInto(d.dbeCPF_CNPJ, QStringLiteral("98765432100"));
        // The mask belongs to the box alone: it shows 987.654.321-00 while the field keeps the
        // eleven bare digits. Code that reads the field must not expect punctuation.
        QCOMPARE(d.dbeCPF_CNPJ->text(), QStringLiteral("987.654.321-00"));
        QCOMPARE(field("CPF_CNPJ"), QStringLiteral("98765432100"));
        QCOMPARE(field("TIPO_ENTIDADE"), QStringLiteral("F"));

        // Switching on from F replaces the CPF typed above by the entity's code, so a document
        // entered earlier does not survive the change.
        click(d.dbrgFormaJuridica->button(2));
        QCOMPARE(field("TIPO_ENTIDADE"), QStringLiteral("E"));
        QCOMPARE(label("lblCPF_CNPJ")->text(), QStringLiteral("NºDocumento"));
        // The code of a new entity is not known in advance, so the two fields are compared with
        // each other and not with a fixed number.
        QCOMPARE(field("CPF_CNPJ"), field("CODIGO_ENTIDADE"));
        QCOMPARE(field("RG_INSCRICAO"), QStringLiteral("ISENTO"));
        // A filler takes the place of the postal code and its box is locked. In return the city,
        // disabled at the start, can be entered by hand.
        QCOMPARE(field("CEP"), QStringLiteral("00000-000"));
        QVERIFY(!d.dbeCEP->isEnabled());
        QVERIFY(d.dbeCidade->isEnabled());
        QVERIFY(d.DBEPais->isEnabled());
        QVERIFY(d.DBECOMPLEMENTOENDERECO->isVisible());
        // BRASIL was the default until now; for this form the country is emptied and has to be
        // chosen.
        QCOMPARE(field("DESCRICAO_PAIS"), QString());
    }

    // A company outside Brazil: the configured names, no document checks,
    // and a natural person's document is its code.
    void aCompanyAbroadUsesItsOwnDocumentNames()
    {
        setConfig(QStringLiteral("codigo_pais_empresa = 5860"));
        TF_Entidade2_Detalhe &d = openDetail(0, true, QStringLiteral("N"));
        QCOMPARE(label("lblCPF_CNPJ")->text(), QStringLiteral("RUC"));
        // Already "Nome" before any switch, where a company in Brazil shows "Razão Social" for the
        // same starting form.
        QCOMPARE(label("lblRazaoSocial")->text(), QStringLiteral("Nome"));
        QCOMPARE(field("DESCRICAO_PAIS"), QStringLiteral("PARAGUAI"));
        click(d.dbrgFormaJuridica->button(1));
        QCOMPARE(label("lblCPF_CNPJ")->text(), QStringLiteral("Documento"));
        // In the Brazilian company this happens for E only; here choosing F is enough to make the
        // code the document.
        QCOMPARE(field("CPF_CNPJ"), field("CODIGO_ENTIDADE"));
        QCOMPARE(field("RG_INSCRICAO"), QStringLiteral("ISENTO"));
        // The number that a Brazilian company refuses for its equal digits passes here without a
        // message.
        typeInto(d.dbeCPF_CNPJ, QStringLiteral("11111111111"));
        QCOMPARE(lastText(), QString());
    }

    void aForeignPartySavesWithItsCountry()
    {
        TF_Entidade2_Detalhe &d = openDetail(1011);
        // The country's code is typed, and the dataset picks up its name from that before anything
        // is saved.
        typeInto(d.DBEPais, QStringLiteral("639"));
        QCOMPARE(field("DESCRICAO_PAIS"), QStringLiteral("ARGENTINA"));
        click(d.B_Grava);
        QVERIFY2(!d.isVisible(), qPrintable(texts()));
        // The entity row holds id_pais, not the typed code, so the join leads back from the stored
        // id to 639.
        QCOMPARE(database().valueAdmin(QStringLiteral("select p.codigo_pais from kavra_ven.entidade e join kavra_fis.pais p"
                                                      " using (id_pais) where id_entidade = 1011")).toInt(),
                 639);
    }

    // The user's rights over the entity's roles decide whether its document may change.
    void theDocumentBoxFollowsTheUsersRight_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("clerk") << QStringLiteral("CADASTRO") << false;
        QTest::newRow("approver") << QStringLiteral("APROVADOR") << true;
    }
    void theDocumentBoxFollowsTheUsersRight()
    {
        QFETCH(QString, user);
        QFETCH(bool, readOnly);
        // The user has to be connected before the detail opens, since the box's read-only state is
        // examined right after opening.
        connectAs(user);
        TF_Entidade2_Detalhe &d = openDetail(1002);
        QCOMPARE(d.dbeCPF_CNPJ->isReadOnly(), readOnly);
        click(d.B_Sair);
    }
};

// An object at namespace scope, so its constructor runs without a call from here. The .moc file
// included below is needed because the Q_OBJECT class is declared in a .cpp file.
static RegisterTest<EntityDetailValidationTest> registerEntityDetailValidation;

#include "tst_entity_detail_validation.moc"
