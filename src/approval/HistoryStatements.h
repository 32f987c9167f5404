#pragma once

#include <QString>
#include <QStringList>

// The statements of the requests' history screen and its report over the
// ERP's purchasing objects. Parameters are named as the screens name them.
namespace approval::history {

// Requests of :data_inicial to :data_final, of :material (0: any), whose
// year-and-number composition lies between :Solicitacao_Inicial and
// :Solicitacao_Final, of :CODIGO_EMPRESA (0: any) among the permitted
// companies.
QString requests();
// Every request of the history view with its company's name; the selection
// is appended at print time (selection()).
QString report();
// The lines that keep the report's rows to the bound list :solicitacoes (an
// array of year-and-number compositions), in the request order.
QStringList selection();
// The newest six months of :MATERIAL's stock exits in :EMPRESA, newest
// first: MES (the month's first day) and VALOR.
QString months();
// :material's minimum stock, lead time and stock now in :EMPRESA.
QString stockData();
// :material's three latest receipts, newest first.
QString lastPurchases();
// The four newest of :material's requests without a process and orders not
// yet delivered, newest first; their SITUACAO begins with the bound labels
// :rotulo_sem_processo and :rotulo_nao_entregue.
QString openRequests();

} // namespace approval::history
