#include "ScreenTest.h"
#include "UiTests.h"

#include "platform/ui/TaxIdCheck.h"

#include <QTest>

// Known valid numbers come from public worked examples of the check digits:
//  - CPF 111.444.777-35: trabalhosfeitos.com, "Função social do CPF" (the
//    111.444.777-XX example).
//  - CPF 222.333.666-38: trabalhosfeitos.com, "Dígitos verificadores do CPF".
//  - CPF 235.343.104-62: professor-alexandre.blogspot.com, "Como é o cálculo do
//    dígito verificador do CPF?" (2016).
//  - CNPJ 44.038.188/0001-32: masterdaweb.com, "Algoritmo para generar CNPJ".
//  - Alphanumeric CNPJ 12.ABC.345/01DE-35: the Receita Federal's example, worked
//    in dev.to/valdeirpsr, "CNPJ Alfanumérico: implemente a validação do novo
//    CNPJ em seu projeto" (letters count as their code minus 48, A = 17).
class TestTaxIdCheck : public ScreenTest {
    Q_OBJECT
public:
    TestTaxIdCheck() : ScreenTest(WithoutDatabase) {}

private slots:
    void cpf_data();
    void cpf();
    void cnpj_data();
    void cnpj();
    void component();
};

void TestTaxIdCheck::cpf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("empty mask") << "   .   .   -  " << true;
    QTest::newRow("example 1") << "111.444.777-35" << true;
    QTest::newRow("example 1 digits only") << "11144477735" << true;
    QTest::newRow("example 1 with blanks") << "111 444 777 35" << true;
    QTest::newRow("example 2") << "222.333.666-38" << true;
    QTest::newRow("example 3") << "235.343.104-62" << true;
    QTest::newRow("wrong second digit") << "111.444.777-36" << false;
    QTest::newRow("wrong first digit") << "111.444.777-45" << false;
    // Repeated digits pass the modulus rule, and the rule is all there is.
    QTest::newRow("repeated ones") << "111.111.111-11" << true;
    QTest::newRow("repeated zeros") << "000.000.000-00" << true;
    QTest::newRow("ten digits") << "111.444.777-3" << false;
    QTest::newRow("twelve digits") << "111.444.777-355" << false;
    QTest::newRow("slash") << "111/444/777-35" << false;
    QTest::newRow("trailing letter") << "111.444.777-35a" << false;
    QTest::newRow("leading letter") << "A11.444.777-35" << false;
    QTest::newRow("underscore") << "111.444.777-3_" << false;
    QTest::newRow("letters only") << "abc" << false;
    QTest::newRow("two digits") << "12" << false;
    QTest::newRow("a cnpj") << "44.038.188/0001-32" << false;
}

void TestTaxIdCheck::cpf()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ui::TCheckCPF::isValid(text), valid);
}

void TestTaxIdCheck::cnpj_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("empty mask") << "  .   .   /    -  " << true;
    QTest::newRow("example") << "44.038.188/0001-32" << true;
    QTest::newRow("example digits only") << "44038188000132" << true;
    QTest::newRow("wrong second digit") << "44.038.188/0001-33" << false;
    QTest::newRow("wrong first digit") << "44.038.188/0001-42" << false;
    QTest::newRow("repeated zeros") << "00.000.000/0000-00" << true;
    // Refused by its check digits (8 and 0), not for being repeated.
    QTest::newRow("repeated ones") << "11.111.111/1111-11" << false;
    QTest::newRow("thirteen digits") << "44.038.188/0001-3" << false;
    QTest::newRow("fifteen digits") << "44.038.188/0001-321" << false;
    QTest::newRow("underscore") << "44.038.188_0001-32" << false;
    QTest::newRow("alphanumeric") << "12.ABC.345/01DE-35" << true;
    QTest::newRow("alphanumeric plain") << "12ABC34501DE35" << true;
    QTest::newRow("alphanumeric wrong digit") << "12.ABC.345/01DE-36" << false;
    QTest::newRow("lower-case letters") << "12.abc.345/01de-35" << false;
    QTest::newRow("letter as check digit") << "12.ABC.345/01DE-3A" << false;
    QTest::newRow("accented letter") << "12.ABC.345/01DÉ-35" << false;
    QTest::newRow("letters only") << "AB" << false;
    QTest::newRow("a cpf") << "111.444.777-35" << false;
}

void TestTaxIdCheck::cnpj()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ui::TCheckCGC::isValid(text), valid);
}

void TestTaxIdCheck::component()
{
    ui::TCheckCPF cpf;
    cpf.setInput(QStringLiteral("111.444.777-35"));
    QVERIFY(cpf.Valid());
    cpf.setInput(QStringLiteral("111.444.777-34"));
    QVERIFY(!cpf.Valid());
    QVERIFY(ui::TCheckCGC(QStringLiteral("12ABC34501DE35")).Valid());
    QVERIFY(!ui::TCheckCGC(QStringLiteral("12ABC34501DE34")).Valid());
}

UI_TEST(TestTaxIdCheck)
#include "tst_tax_id_check.moc"
