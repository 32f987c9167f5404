#include "TestRegistry.h"

#include "lookups/freightcard/TTComunicacaoPamCard.h"

#include <QTest>

using namespace freightcard;

namespace {

struct ExpectedKey {
    TFields field;
    int number;
    const char *key;
};

// The field keys as the service's documentation lists them, copied from it by
// hand: enumerator, number, key.
const ExpectedKey expectedKeys[] = {
    {fContratanteDocNum, 0, "viagem.contratante.documento.numero"},
    {fUnidadeDocTipo, 1, "viagem.unidade.documento.tipo"},
    {fUnidadeDocNum, 2, "viagem.unidade.documento.numero"},
    {fCartaoNum, 3, "viagem.cartao.numero"},
    {fFavorecidoDocNum, 4, "viagem.favorecido.documento.numero"},
    {fFavorecidoDocTipo, 5, "viagem.favorecido.documento.tipo"},
    {fFavorecido2DocNum, 6, "viagem.favorecido2.documento.numero"},
    {fFavorecido2DocTipo, 7, "viagem.favorecido2.documento.tipo"},
    {fObterCartao, 8, "viagem.obter.cartao"},
    {fObterConta, 9, "viagem.obter.conta"},
    {fFavorecidoDocQtde, 10, "viagem.favorecido.documento.qtde"},
    {fFavorecidoDoc1Tipo, 11, "viagem.favorecido.documento1.tipo"},
    {fFavorecidoDoc1Num, 12, "viagem.favorecido.documento1.numero"},
    {fFavorecidoDoc2Tipo, 13, "viagem.favorecido.documento2.tipo"},
    {fFavorecidoDoc2Num, 14, "viagem.favorecido.documento2.numero"},
    {fVeiculoQtde, 15, "viagem.veiculo.qtde"},
    {fVeiculo1Placa, 16, "viagem.veiculo1.placa"},
    {fVeiculo2Placa, 17, "viagem.veiculo2.placa"},
    {fVeiculo3Placa, 18, "viagem.veiculo3.placa"},
    {fVeiculo4Placa, 19, "viagem.veiculo4.placa"},
    {fCartaoNumero, 20, "viagem.cartao.numero"},
    {fCartaoNumerocontrole, 21, "viagem.cartao.numero.controle"},
    {fCartaoPortadorDocTipo, 22, "viagem.cartao.portador.documento.tipo"},
    {fCartaoPortadorDocNum, 23, "viagem.cartao.portador.documento.numero"},
    {fCartaoPortadorRg, 24, "viagem.cartao.portador.rg"},
    {fCartaoPortadorUfrg, 25, "viagem.cartao.portador.uf.rg"},
    {fCartaoPortadorRgEmissorId, 26, "viagem.cartao.portador.rg.emissor.id"},
    {fCartaoPortadorRgEmissaoData, 27, "viagem.cartao.portador.rg.emissao.data"},
    {fCartaoPortadorRntrc, 28, "viagem.cartao.portador.rntrc"},
    {fCartaoPortadorNome, 29, "viagem.cartao.portador.nome"},
    {fCartaoPortadorDataNasc, 30, "viagem.cartao.portador.data.nascimento"},
    {fCartaoPortadorNacionalidadeId, 31, "viagem.cartao.portador.nacionalidade.id"},
    {fCartaoPortadorNaturalidadeIbge, 32, "viagem.cartao.portador.naturalidade.ibge"},
    {fCartaoPortadorSexo, 33, "viagem.cartao.portador.sexo"},
    {fCartaoPortadorEndLogradouro, 34, "viagem.cartao.portador.endereco.logradouro"},
    {fCartaoPortadorEndNum, 35, "viagem.cartao.portador.endereco.numero"},
    {fCartaoPortadorEndCocomplemento, 36, "viagem.cartao.portador.endereco.complemento"},
    {fCartaoPortadorEndBairro, 37, "viagem.cartao.portador.endereco.bairro"},
    {fCartaoPortadorEndCidade, 38, "viagem.cartao.portador.endereco.cidade"},
    {fCartaoPortadorEndUf, 39, "viagem.cartao.portador.endereco.uf"},
    {fCartaoPortadorEndPais, 40, "viagem.cartao.portador.endereco.pais"},
    {fCartaoPortadorEndCep, 41, "viagem.cartao.portador.endereco.cep"},
    {fCartaoPortadorEndPropTipoId, 42, "viagem.cartao.portador.endereco.propriedade.tipo.id"},
    {fCartaoPortadorEndResideDesde, 43, "viagem.cartao.portador.endereco.reside.desde"},
    {fCartaoPortadorTelFoneDdd, 44, "viagem.cartao.portador.telefone.ddd"},
    {fCartaoPortadorTelFoneNum, 45, "viagem.cartao.portador.telefone.numero"},
    {fCartaoPortadorCelOperadoraId, 46, "viagem.cartao.portador.celular.operadora.id"},
    {fCartaoPortadorCelDdd, 47, "viagem.cartao.portador.celular.ddd"},
    {fCartaoPortadorCelNumero, 48, "viagem.cartao.portador.celular.numero"},
    {fCartaoPortadorEmail, 49, "viagem.cartao.portador.email"},
    {fCartaoEmpresaNome, 50, "viagem.cartao.empresa.nome"},
    {fCartaoEmpresaCnpj, 51, "viagem.cartao.empresa.cnpj"},
    {fCartaoEmpresaRntrc, 52, "viagem.cartao.empresa.rntrc"},
    {fFavorecidoQtde, 53, "viagem.favorecido.qtde"},
    {fFavorecido1Tipo, 54, "viagem.favorecido1.tipo"},
    {fFavorecido1Nome, 55, "viagem.favorecido1.nome"},
    {fFavorecido1DataNasc, 56, "viagem.favorecido1.data.nascimento"},
    {fFavorecido1EndLogradouro, 57, "viagem.favorecido1.endereco.logradouro"},
    {fFavorecido1EndNum, 58, "viagem.favorecido1.endereco.numero"},
    {fFavorecido1EndBairro, 59, "viagem.favorecido1.endereco.bairro"},
    {fFavorecido1EndComplemento, 60, "viagem.favorecido1.endereco.complemento"},
    {fFavorecido1EndCep, 61, "viagem.favorecido1.endereco.cep"},
    {fFavorecido1TelDdd, 62, "viagem.favorecido1.telefone.ddd"},
    {fFavorecido1TelNum, 63, "viagem.favorecido1.telefone.numero"},
    {fFavorecido1MeioPag, 64, "viagem.favorecido1.meio.pagamento"},
    {fFavorecido1Cartao, 65, "viagem.favorecido1.cartao.numero"},
    {fFavorecido1EmpresaNome, 66, "viagem.favorecido1.empresa.nome"},
    {fFavorecido1EmpresaCnpj, 67, "viagem.favorecido1.empresa.cnpj"},
    {fFavorecido1EmpresaRntrc, 68, "viagem.favorecido1.empresa.rntrc"},
    {fFavorecido1DocTipo, 69, "viagem.favorecido1.documento1.tipo"},
    {fFavorecido1DocQtde, 70, "viagem.favorecido1.documento.qtde"},
    {fFavorecido1Doc1Num, 71, "viagem.favorecido1.documento1.numero"},
    {fContratoNum, 72, "viagem.contrato.numero"},
    {fIdCliente, 73, "viagem.id.cliente"},
    {fDataPartida, 74, "viagem.data.partida"},
    {fDataTermino, 75, "viagem.data.termino"},
    {fVeiculo1Rntrc, 76, "viagem.veiculo1.rntrc"},
    {fVeiculo2Rntrc, 77, "viagem.veiculo2.rntrc"},
    {fVeiculo3Rntrc, 78, "viagem.veiculo3.rntrc"},
    {fVeiculo4Rntrc, 79, "viagem.veiculo4.rntrc"},
    {fDistanciaKm, 80, "viagem.distancia.km"},
    {fCargaTipo, 81, "viagem.carga.tipo"},
    {fCargaNatureza, 82, "viagem.carga.natureza"},
    {fCargaPeso, 83, "viagem.carga.peso"},
    {FCargaPerfil, 84, "viagem.carga.perfil.id"},
    {fDocumentoQtde, 85, "viagem.documento.qtde"},
    {fDoc1Tipo, 86, "viagem.documento1.tipo"},
    {fDoc1Num, 87, "viagem.documento1.numero"},
    {fDoc1Serie, 88, "viagem.documento1.serie"},
    {fDoc1Qtde, 89, "viagem.documento1.quantidade"},
    {fDoc1Especie, 90, "viagem.documento1.especie"},
    {fDoc1Cubagem, 91, "viagem.documento1.cubagem"},
    {fDoc1Natureza, 92, "viagem.documento1.natureza"},
    {fDoc1Peso, 93, "viagem.documento1.peso"},
    {fDoc1MercadoriaValor, 94, "viagem.documento1.mercadoria.valor"},
    {fDoc1PessoaFiscalQtde, 95, "viagem.documento1.pessoafiscal.qtde"},
    {fDoc1PessoaFiscal1tipo, 96, "viagem.documento1.pessoafiscal1.tipo"},
    {fDoc1PessoaFiscal1Doctipo, 97, "viagem.documento1.pessoafiscal1.documento.tipo"},
    {fDoc1PessoaFiscal1DocNum, 98, "viagem.documento1.pessoafiscal1.documento.numero"},
    {fDoc1PessoaFiscal1nome, 99, "viagem.documento1.pessoafiscal1.nome"},
    {fDoc1PessoaFiscal1EndLogradouro, 100, "viagem.documento1.pessoafiscal1.endereco.logradouro"},
    {fDoc1PessoaFiscal1EndNum, 101, "viagem.documento1.pessoafiscal1.endereco.numero"},
    {fDoc1PessoaFiscal1EndComplemento, 102, "viagem.documento1.pessoafiscal1.endereco.complemento"},
    {fDoc1PessoaFiscal1EndBairro, 103, "viagem.documento1.pessoafiscal1.endereco.bairro"},
    {fDoc1PessoaFiscal1EndCidadeIbge, 104, "viagem.documento1.pessoafiscal1.endereco.cidade.ibge"},
    {fDoc1PessoaFiscal1EndCep, 105, "viagem.documento1.pessoafiscal1.endereco.cep"},
    {fDoc2Tipo, 106, "viagem.documento2.tipo"},
    {fDoc2Num, 107, "viagem.documento2.numero"},
    {fDoc2Serie, 108, "viagem.documento2.serie"},
    {fDoc2Qtde, 109, "viagem.documento2.quantidade"},
    {fDoc2Especie, 110, "viagem.documento2.especie"},
    {fDoc2Cubagem, 111, "viagem.documento2.cubagem"},
    {fDoc2Natureza, 112, "viagem.documento2.natureza"},
    {fDoc2Peso, 113, "viagem.documento2.peso"},
    {fDoc2MercadoriaValor, 114, "viagem.documento2.mercadoria.valor"},
    {fDoc2PessoaFiscalQtde, 115, "viagem.documento2.pessoafiscal.qtde"},
    {fDoc2PessoaFiscal1tipo, 116, "viagem.documento2.pessoafiscal1.tipo"},
    {fDoc2PessoaFiscal1Doctipo, 117, "viagem.documento2.pessoafiscal1.documento.tipo"},
    {fDoc2PessoaFiscal1DocNum, 118, "viagem.documento2.pessoafiscal1.documento.numero"},
    {fDoc2PessoaFiscal1nome, 119, "viagem.documento2.pessoafiscal1.nome"},
    {fDoc2PessoaFiscal1EndLogradouro, 120, "viagem.documento2.pessoafiscal1.endereco.logradouro"},
    {fDoc2PessoaFiscal1EndNum, 121, "viagem.documento2.pessoafiscal1.endereco.numero"},
    {fDoc2PessoaFiscal1EndComplemento, 122, "viagem.documento2.pessoafiscal1.endereco.complemento"},
    {fDoc2PessoaFiscal1EndBairro, 123, "viagem.documento2.pessoafiscal1.endereco.bairro"},
    {fDoc2PessoaFiscal1EndCidadeIbge, 124, "viagem.documento2.pessoafiscal1.endereco.cidade.ibge"},
    {fDoc2PessoaFiscal1EndCep, 125, "viagem.documento2.pessoafiscal1.endereco.cep"},
    {fDoc2PessoaFiscal2tipo, 126, "viagem.documento2.pessoafiscal2.tipo"},
    {fDoc2PessoaFiscal2Doctipo, 127, "viagem.documento2.pessoafiscal2.documento.tipo"},
    {fDoc2PessoaFiscal2DocNum, 128, "viagem.documento2.pessoafiscal2.documento.numero"},
    {fDoc2PessoaFiscal2nome, 129, "viagem.documento2.pessoafiscal2.nome"},
    {fDoc2PessoaFiscal2EndLogradouro, 130, "viagem.documento2.pessoafiscal2.endereco.logradouro"},
    {fDoc2PessoaFiscal2EndNum, 131, "viagem.documento2.pessoafiscal2.endereco.numero"},
    {fDoc2PessoaFiscal2EndComplemento, 132, "viagem.documento2.pessoafiscal2.endereco.complemento"},
    {fDoc2PessoaFiscal2EndBairro, 133, "viagem.documento2.pessoafiscal2.endereco.bairro"},
    {fDoc2PessoaFiscal2EndCidadeIbge, 134, "viagem.documento2.pessoafiscal2.endereco.cidade.ibge"},
    {fDoc2PessoaFiscal2EndCep, 135, "viagem.documento2.pessoafiscal2.endereco.cep"},
    {fDoc3Tipo, 136, "viagem.documento3.tipo"},
    {fDoc3Num, 137, "viagem.documento3.numero"},
    {fDoc3Serie, 138, "viagem.documento3.serie"},
    {fDoc3Qtde, 139, "viagem.documento3.quantidade"},
    {fDoc3Especie, 140, "viagem.documento3.especie"},
    {fDoc3Cubagem, 141, "viagem.documento3.cubagem"},
    {fDoc3Natureza, 142, "viagem.documento3.natureza"},
    {fDoc3Peso, 143, "viagem.documento3.peso"},
    {fDoc3MercadoriaValor, 144, "viagem.documento3.mercadoria.valor"},
    {fDoc3PessoaFiscalQtde, 145, "viagem.documento3.pessoafiscal.qtde"},
    {fDoc3PessoaFiscal1tipo, 146, "viagem.documento3.pessoafiscal1.tipo"},
    {fDoc3PessoaFiscal1Doctipo, 147, "viagem.documento3.pessoafiscal1.documento.tipo"},
    {fDoc3PessoaFiscal1DocNum, 148, "viagem.documento3.pessoafiscal1.documento.numero"},
    {fDoc3PessoaFiscal1nome, 149, "viagem.documento3.pessoafiscal1.nome"},
    {fDoc3PessoaFiscal1EndLogradouro, 150, "viagem.documento3.pessoafiscal1.endereco.logradouro"},
    {fDoc3PessoaFiscal1EndNum, 151, "viagem.documento3.pessoafiscal1.endereco.numero"},
    {fDoc3PessoaFiscal1EndComplemento, 152, "viagem.documento3.pessoafiscal1.endereco.complemento"},
    {fDoc3PessoaFiscal1EndBairro, 153, "viagem.documento3.pessoafiscal1.endereco.bairro"},
    {fDoc3PessoaFiscal1EndCidadeIbge, 154, "viagem.documento3.pessoafiscal1.endereco.cidade.ibge"},
    {fDoc3PessoaFiscal1EndCep, 155, "viagem.documento3.pessoafiscal1.endereco.cep"},
    {fDoc3PessoaFiscal2tipo, 156, "viagem.documento3.pessoafiscal2.tipo"},
    {fDoc3PessoaFiscal2Doctipo, 157, "viagem.documento3.pessoafiscal2.documento.tipo"},
    {fDoc3PessoaFiscal2DocNum, 158, "viagem.documento3.pessoafiscal2.documento.numero"},
    {fDoc3PessoaFiscal2nome, 159, "viagem.documento3.pessoafiscal2.nome"},
    {fDoc3PessoaFiscal2EndLogradouro, 160, "viagem.documento3.pessoafiscal2.endereco.logradouro"},
    {fDoc3PessoaFiscal2EndNum, 161, "viagem.documento3.pessoafiscal2.endereco.numero"},
    {fDoc3PessoaFiscal2EndComplemento, 162, "viagem.documento3.pessoafiscal2.endereco.complemento"},
    {fDoc3PessoaFiscal2EndBairro, 163, "viagem.documento3.pessoafiscal2.endereco.bairro"},
    {fDoc3PessoaFiscal2EndCidadeIbge, 164, "viagem.documento3.pessoafiscal2.endereco.cidade.ibge"},
    {fDoc3PessoaFiscal2EndCep, 165, "viagem.documento3.pessoafiscal2.endereco.cep"},
    {fDoc4Tipo, 166, "viagem.documento4.tipo"},
    {fDoc4Num, 167, "viagem.documento4.numero"},
    {fDoc4Serie, 168, "viagem.documento4.serie"},
    {fDoc4Qtde, 169, "viagem.documento4.quantidade"},
    {fDoc4Especie, 170, "viagem.documento4.especie"},
    {fDoc4Cubagem, 171, "viagem.documento4.cubagem"},
    {fDoc4Natureza, 172, "viagem.documento4.natureza"},
    {fDoc4Peso, 173, "viagem.documento4.peso"},
    {fDoc4MercadoriaValor, 174, "viagem.documento4.mercadoria.valor"},
    {fDoc4PessoaFiscalQtde, 175, "viagem.documento4.pessoafiscal.qtde"},
    {fDoc4PessoaFiscal1tipo, 176, "viagem.documento4.pessoafiscal1.tipo"},
    {fDoc4PessoaFiscal1Doctipo, 177, "viagem.documento4.pessoafiscal1.documento.tipo"},
    {fDoc4PessoaFiscal1DocNum, 178, "viagem.documento4.pessoafiscal1.documento.numero"},
    {fDoc4PessoaFiscal1nome, 179, "viagem.documento4.pessoafiscal1.nome"},
    {fDoc4PessoaFiscal1EndLogradouro, 180, "viagem.documento4.pessoafiscal1.endereco.logradouro"},
    {fDoc4PessoaFiscal1EndNum, 181, "viagem.documento4.pessoafiscal1.endereco.numero"},
    {fDoc4PessoaFiscal1EndComplemento, 182, "viagem.documento4.pessoafiscal1.endereco.complemento"},
    {fDoc4PessoaFiscal1EndBairro, 183, "viagem.documento4.pessoafiscal1.endereco.bairro"},
    {fDoc4PessoaFiscal1EndCidadeIbge, 184, "viagem.documento4.pessoafiscal1.endereco.cidade.ibge"},
    {fDoc4PessoaFiscal1EndCep, 185, "viagem.documento4.pessoafiscal1.endereco.cep"},
    {fDoc4PessoaFiscal2tipo, 186, "viagem.documento4.pessoafiscal2.tipo"},
    {fDoc4PessoaFiscal2Doctipo, 187, "viagem.documento4.pessoafiscal2.documento.tipo"},
    {fDoc4PessoaFiscal2DocNum, 188, "viagem.documento4.pessoafiscal2.documento.numero"},
    {fDoc4PessoaFiscal2nome, 189, "viagem.documento4.pessoafiscal2.nome"},
    {fDoc4PessoaFiscal2EndLogradouro, 190, "viagem.documento4.pessoafiscal2.endereco.logradouro"},
    {fDoc4PessoaFiscal2EndNum, 191, "viagem.documento4.pessoafiscal2.endereco.numero"},
    {fDoc4PessoaFiscal2EndComplemento, 192, "viagem.documento4.pessoafiscal2.endereco.complemento"},
    {fDoc4PessoaFiscal2EndBairro, 193, "viagem.documento4.pessoafiscal2.endereco.bairro"},
    {fDoc4PessoaFiscal2EndCidadeIbge, 194, "viagem.documento4.pessoafiscal2.endereco.cidade.ibge"},
    {fDoc4PessoaFiscal2EndCep, 195, "viagem.documento4.pessoafiscal2.endereco.cep"},
    {fRotaId, 196, "viagem.rota.id"},
    {fRotaNome, 197, "viagem.rota.nome"},
    {fOrigemCidadeIbge, 198, "viagem.origem.cidade.ibge"},
    {fOrigemCidadeLatitude, 199, "viagem.origem.cidade.latitude"},
    {fOrigemCidadeLongitude, 200, "viagem.origem.cidade.longitude"},
    {fOrigemCidadeCep, 201, "viagem.origem.cidade.cep"},
    {fDestinoCidadeIbge, 202, "viagem.destino.cidade.ibge"},
    {fDestinoCidadeLatitude, 203, "viagem.destino.cidade.latitude"},
    {fDestinoCidadeLongitude, 204, "viagem.destino.cidade.longitude"},
    {fDestinoCidadeCep, 205, "viagem.destino.cidade.cep"},
    {fPontoQtde, 206, "viagem.ponto.qtde"},
    {fPonto1PaisNome, 207, "viagem.ponto1.pais.nome"},
    {fObterUf, 208, "viagem.obter.uf"},
    {fVeiculoCategoria, 209, "viagem.veiculo.categoria"},
    {fPedagioCartaoNum, 210, "viagem.pedagio.cartao.numero"},
    {fPedagioIdaVolta, 211, "viagem.pedagio.idavolta"},
    {fPedagioObterPraca, 212, "viagem.pedagio.obter.praca"},
    {fPedagioRoteirizar, 213, "viagem.pedagio.roteirizar"},
    {fPedagioSolucaoId, 214, "viagem.pedagio.solucao.id"},
    {fPostoQtde, 215, "viagem.posto.qtde"},
    {fPosto1DocNum, 216, "viagem.posto1.documento.numero"},
    {fFreteValorBruto, 217, "viagem.frete.valor.bruto"},
    {fFreteItemQtde, 218, "viagem.frete.item.qtde"},
    {fFreteItem1Tipo, 219, "viagem.frete.item1.tipo"},
    {fFreteItem1TarifaQtde, 220, "viagem.frete.item1.tarifa.quantidade"},
    {fFreteItem1Valor, 221, "viagem.frete.item1.valor"},
    {fParcelaQtde, 222, "viagem.parcela.qtde"},
    {fFarcela1Data, 223, "viagem.parcela1.data"},
    {fFarcela1EfetivacaoTipo, 224, "viagem.parcela1.efetivacao.tipo"},
    {fFarcela1FavorecidoId, 225, "viagem.parcela1.favorecido.id"},
    {fFarcela1NumCliente, 226, "viagem.parcela1.numero.cliente"},
    {fFarcela1StatusId, 227, "viagem.parcela1.status.id"},
    {fFarcela1Tipo, 228, "viagem.parcela1.tipo"},
    {fFarcela1Valor, 229, "viagem.parcela1.valor"},
    {fCargaValorUnitario, 230, "viagem.carga.valorunitario"},
    {fDiferencafreteCredito, 231, "viagem.diferencafrete.credito"},
    {fDiferencafreteDebito, 232, "viagem.diferencafrete.debito"},
    {fDiferencafreteTarifaMotorista, 233, "viagem.diferencafrete.tarifamotorista"},
    {fComprovacaoObs, 234, "viagem.comprovacao.observacao"},
    {fFreteItem2Tipo, 235, "viagem.frete.item2.tipo"},
    {fFreteItem2TarifaQtde, 236, "viagem.frete.item2.tarifa.quantidade"},
    {fFreteItem2Valor, 237, "viagem.frete.item2.valor"},
    {fDoc1PessoaFiscal2tipo, 238, "viagem.documento1.pessoafiscal2.tipo"},
    {fDoc1PessoaFiscal2Doctipo, 239, "viagem.documento1.pessoafiscal2.documento.tipo"},
    {fDoc1PessoaFiscal2DocNum, 240, "viagem.documento1.pessoafiscal2.documento.numero"},
    {fDoc1PessoaFiscal2nome, 241, "viagem.documento1.pessoafiscal2.nome"},
    {fDoc1PessoaFiscal2EndLogradouro, 242, "viagem.documento1.pessoafiscal2.endereco.logradouro"},
    {fDoc1PessoaFiscal2EndNum, 243, "viagem.documento1.pessoafiscal2.endereco.numero"},
    {fDoc1PessoaFiscal2EndComplemento, 244, "viagem.documento1.pessoafiscal2.endereco.complemento"},
    {fDoc1PessoaFiscal2EndBairro, 245, "viagem.documento1.pessoafiscal2.endereco.bairro"},
    {fDoc1PessoaFiscal2EndCidadeIbge, 246, "viagem.documento1.pessoafiscal2.endereco.cidade.ibge"},
    {fDoc1PessoaFiscal2EndCep, 247, "viagem.documento1.pessoafiscal2.endereco.cep"},
    {fFarcela1SubTipo, 248, "viagem.parcela1.subtipo"},
    {fFarcela2Data, 249, "viagem.parcela2.data"},
    {fFarcela2EfetivacaoTipo, 250, "viagem.parcela2.efetivacao.tipo"},
    {fFarcela2FavorecidoId, 251, "viagem.parcela2.favorecido.id"},
    {fFarcela2NumCliente, 252, "viagem.parcela2.numero.cliente"},
    {fFarcela2StatusId, 253, "viagem.parcela2.status.id"},
    {fFarcela2Tipo, 254, "viagem.parcela2.tipo"},
    {fFarcela2Valor, 255, "viagem.parcela2.valor"},
    {fFarcela2SubTipo, 256, "viagem.parcela2.subtipo"},
    {fPedagioTagEmissorId, 257, "viagem.pedagio.tag.emissor.id"},
    {fVeicAltoDesempIndicador, 258, "viagem.veiculo.altodesempenho.indicador"},
    {fCargaDestinComercialIndicador, 259, "viagem.carga.destinacaocomercial.indicador"},
    {fRetornoFreteIndicador, 260, "viagem.retorno.frete.indicador"},
    {fRetornoCep, 261, "viagem.retorno.cep"},
    {fRetornoDistanciaKm, 262, "viagem.retorno.distancia.km"},
    {fCiotEmissorClienteDocTipo, 263, "viagem.ciot.emissor.cliente.documento.tipo"},
    {fCiotEmissorClienteDocNum, 264, "viagem.ciot.emissor.cliente.documento.numero"},
    {fCiotEmissorClienteNome, 265, "viagem.ciot.emissor.cliente.nome"},
    {fCiotEmissorClienteRntrc, 266, "viagem.ciot.emissor.cliente.rntrc"},
    {fContratacaoTipo, 267, "viagem.contratacao.tipo"},
    {fPedagioRoteirizarTipo, 268, "viagem.pedagio.roteirizar.tipo"},
    {fId, 269, "viagem.id"},
    {fAnttCiotNum, 270, "viagem.antt.ciot.numero"},
    {fAnttCancelamentoMotivo, 271, "viagem.antt.cancelamento.motivo"},
    {fFreteItemTipo, 272, "viagem.frete.item%s.tipo"},
    {fFreteItemValor, 273, "viagem.frete.item%s.valor"},
};

} // namespace

class FreightCardVocabularyTest : public QObject {
    Q_OBJECT
private slots:
    void contextTexts_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("cFinCard") << int(cFinCard) << 0 << "FindCard";
        QTest::newRow("cFindFavored") << int(cFindFavored) << 1 << "FindFavored";
        QTest::newRow("cFindRNTRC") << int(cFindRNTRC) << 2 << "FindRNTRC";
        QTest::newRow("cFindFleet") << int(cFindFleet) << 3 << "FindFleet";
        QTest::newRow("cInsertCardFreight") << int(cInsertCardFreight) << 4 << "InsertCardFreight";
        QTest::newRow("cInsertFreightContract") << int(cInsertFreightContract) << 5 << "InsertFreightContract";
        QTest::newRow("cCancelTrip") << int(cCancelTrip) << 6 << "CancelTrip";
        QTest::newRow("cCloseFreightContract") << int(cCloseFreightContract) << 7 << "CloseFreightContract";
    }
    void contextTexts()
    {
        QFETCH(int, context);
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(context, number);
        QCOMPARE(TTComunicacaoPamCard::contextTitle(TContext(context)), text);
    }

    // Every key verbatim, at its number and under its enumerator.
    void fieldKeys()
    {
        QCOMPARE(int(std::size(expectedKeys)), fieldCount);
        QStringList wrong;
        for (const ExpectedKey &e : expectedKeys) {
            const QString actual = TTComunicacaoPamCard::fieldsTitle(e.field);
            if (int(e.field) != e.number || actual != QLatin1String(e.key))
                wrong << QStringLiteral("%1 (enumerator %2): \"%3\" instead of \"%4\"")
                             .arg(e.number)
                             .arg(int(e.field))
                             .arg(actual, QLatin1String(e.key));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void outOfRangeValuesHaveNoText()
    {
        QVERIFY(TTComunicacaoPamCard::fieldsTitle(TFields(fieldCount)).isEmpty());
        QVERIFY(TTComunicacaoPamCard::contextTitle(TContext(contextCount)).isEmpty());
    }

    void getFieldsIsEmptyForEveryContext()
    {
        for (int c = 0; c < contextCount; ++c)
            QVERIFY(TTComunicacaoPamCard::getFields(TContext(c)).isEmpty());
    }
};

static RegisterTest<FreightCardVocabularyTest> registerVocabulary;

#include "tst_vocabulary.moc"
