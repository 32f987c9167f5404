-- Demo purchase history: orders of earlier purchases, already approved and
-- delivered, their receipts, the seller of a process, the materials' taxes
-- and requests still without a purchase process.
--
--  2024/40  urea, delivered 10/09/2024                          hidden (approved)
--  2024/41  urea and superphosphate, process 2024/30,
--           delivered 15/04/2025                                hidden (approved)
--  2024/42  urea, delivered 20/01/2025                          hidden (approved)
--  2025/8   (the demo's order sent to the supplier) delivered 28/06/2025
--
-- Urea (1001) thus has four receipts, six months of consumption and five
-- open requests or orders; superphosphate (1002) one receipt and one month;
-- the herbicide (2001) neither receipts nor consumption.

update kavra_mat.material set icms_entrada = 12, ipi_entrada = 0, icms_saida = 12, ipi_saida = 0
 where codigo_material in (1001, 1002);
update kavra_mat.material set icms_entrada = 17, ipi_entrada = 5, icms_saida = 17, ipi_saida = 5
 where codigo_material = 2001;

insert into kavra_mat.ordem_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, ano_processo, numero_processo,
   data_emissao, previsao_entrega, frete, ipi, codigo_indice, enviada, workflow)
values
  (2024, 40, 1, 903, null, null, date '2024-08-25', date '2024-09-05', 0, 0, 1, 1, 1),
  (2024, 41, 1, 901, 2024,   30, date '2024-12-20', date '2025-04-10', 0, 0, 1, 1, 1),
  (2024, 42, 1, 903, null, null, date '2024-12-10', date '2025-01-15', 0, 0, 1, 1, 1);

insert into kavra_mat.item_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, valor_unitario, valor_total, aprovado, usuario)
values
  (2024, 40, 1001, 2000, 2.70, 5400.00, 1, 'ADMIN'),
  (2024, 41, 1001, 1500, 2.75, 4125.00, 1, 'ADMIN'),
  (2024, 41, 1002,  800, 1.85, 1480.00, 1, 'ADMIN'),
  (2024, 42, 1001, 1200, 2.78, 3336.00, 1, 'ADMIN');

update kavra_mat.ordem_compra set aprovado = 'S' where ano_ordem_compra = 2024 and numero_ordem_compra in (40, 41, 42);

insert into kavra_mat.participante_compra (ano_processo, numero_processo, codigo_fornecedor, vendedor) values
  (2024, 30, 901, 'CLÁUDIO REIS');

insert into kavra_mat.nota_entrada (sequencial_nota_entrada, codigo_fornecedor, codigo_empresa, numero_nota, data_entrada) values
  (1, 903, 1,  5521, date '2024-09-10'),
  (2, 903, 1,  5790, date '2025-01-20'),
  (3, 901, 1, 18830, date '2025-04-15'),
  (4, 901, 1, 19102, date '2025-06-28');

insert into kavra_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, valor_unitario) values
  (1, 1001, 2000, 2.70),
  (2, 1001, 1200, 2.78),
  (3, 1001, 1500, 2.75),
  (3, 1002,  800, 1.85),
  (4, 1001,  100, 2.90);

insert into kavra_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) values
  (1, 2024, 40),
  (2, 2024, 42),
  (3, 2024, 41),
  (4, 2025,  8);

insert into kavra_mat.solicitacao_compra
  (ano_solicitacao, numero_solicitacao, codigo_empresa, codigo_material, data, quantidade, codigo_unidade_medida,
   codigo_funcionario, autorizante, observacao, previsao_entrega)
values
  (2025, 107, 1, 1001, date '2025-03-10', 300, 'KG', 802, 'CARLOS MENDES', 'REPOSIÇÃO DO ESTOQUE DA FAZENDA', date '2025-04-10'),
  (2025, 108, 1, 1001, date '2025-05-02', 180, 'KG', 801, null,            null,                              date '2025-06-01'),
  (2024, 391, 1, 1001, date '2024-11-20', 500, 'KG', 801, 'CARLOS MENDES', 'ADUBAÇÃO DO TRIGO',               date '2024-12-15');
