#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The entity as the role screens copy it into their own records. A null
// text is the empty text and a null date the date 0 (30/12/1899).
struct TEntidade {
    qlonglong ID = 0;
    qlonglong CodigoEntidade = 0;
    QString Aprovacao;
    QString TipoPessoa;
    QString CGC;
    QString IE;
    QString Nome;
    QDateTime DataNascimento;
    QString Fantasia;
    QString CEP;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString CaixaPostal;
    QString EMail;
    QString Fone;
    QString FAX;
    QString Obs;
    QString Celular;
    QDateTime DataValidade;

    // The date 0 of the record's dates.
    static QDateTime dataZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }
    // What a date of the record writes: the date 0 is no date (NULL), never 30/12/1899.
    static QVariant dataParaGravar(const QDateTime &data)
    {
        if (!data.isValid() || data == dataZero())
            return QVariant(QMetaType(QMetaType::QDate));
        return data.date();
    }
};
