-- Demo purchase orders, one or more for each case the approval screen meets.
-- The tiers that decide what APROVADOR sees are in the registers' demo script
-- (company 1: limit 50.000,00; company 2: 1.000,00 to 20.000,00).
--
--  2025/1   process order, pending, with requests               listed
--  2025/2   direct, pending, an item with a discount             listed
--  2025/3   direct, partly approved, a rejected item, supplier
--           with an inactive registry record                    listed
--  2025/4   process order, partly approved, supplier without
--           registry record, in dollars                          listed
--  2025/5   direct, two lines of one material                    listed
--  2025/6   above APROVADOR's limit                              ADMIN only
--  2025/7   50.000,0099: cut to cents it is the limit itself     listed
--  2025/8   sent to the supplier                                 hidden
--  2025/9   out of the approval workflow                         hidden
--  2025/10  approved                                             hidden
--  2025/11  rejected                                             hidden
--  2025/12  company 3                                            ADMIN only
--  2025/13  process year without number: no kind of order        hidden
--  2025/14  without items                                        listed
--  2025/15  company 2, pending                                   listed
--  2025/16  company 2, below APROVADOR's minimum                 ADMIN only
--  2025/17  company 2, process order                             listed

insert into kavra_mat.ordem_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, ano_processo, numero_processo,
   data_emissao, previsao_entrega, frete, ipi, valor_acrescimos, valor_descontos, codigo_indice, enviada, workflow,
   justificativa_baixa)
values
  (2025,  1, 1, 901, 2025,   10, date '2025-07-01', date '2025-07-20', 150.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025,  2, 1, 903, null, null, date '2025-07-02', date '2025-07-05',   0.00,   0.00, 25.50, 100.00, 1, 0,    1, 'COMPRA EMERGENCIAL PARA A COLHEITA'),
  (2025,  3, 1, 902, null, null, date '2025-07-03', date '2025-07-10',  35.00,  55.45,  null,   null, 1, null, 1, null),
  (2025,  4, 1, 904, 2025,   11, date '2025-07-04', date '2025-08-01',   0.00, 387.50,  null,   null, 2, 0,    1, null),
  (2025,  5, 1, 904, null, null, date '2025-07-05', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025,  6, 1, 903, null, null, date '2025-07-06', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025,  7, 1, 902, null, null, date '2025-07-07', date '2025-09-30',   0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025,  8, 1, 901, null, null, date '2025-06-20', null,                0.00,   0.00,  null,   null, 1, 1,    1, null),
  (2025,  9, 1, 901, null, null, date '2025-06-21', null,                0.00,   0.00,  null,   null, 1, 0,    0, null),
  (2025, 10, 1, 903, null, null, date '2025-06-22', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025, 11, 1, 901, 2025,   12, date '2025-06-23', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025, 12, 3, 903, null, null, date '2025-07-08', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025, 13, 1, 901, 2025, null, date '2025-07-09', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025, 14, 1, 901, null, null, date '2025-07-10', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025, 15, 2, 901, null, null, date '2025-07-02', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025, 16, 2, 902, null, null, date '2025-07-03', null,                0.00,   0.00,  null,   null, 1, 0,    1, null),
  (2025, 17, 2, 901, 2025,   13, date '2025-07-04', null,              120.00,   0.00,  null,   null, 1, 0,    1, null);

insert into kavra_mat.item_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, valor_unitario, valor_total, aprovado, usuario)
values
  (2025,  1, 1001,  1000,  2.85,         2850.00,    null, null),
  (2025,  1, 1002,   500,  1.90,          950.00,    null, null),
  (2025,  2, 4001,  2000,  6.1234,      12000.00,    null, null),   -- 246,80 of discount
  (2025,  3, 3001,    10, 45.90,          459.00,    null, null),
  (2025,  3, 3002,    20, 32.50,          650.00,       0, 'APROVADOR'),
  (2025,  4, 2001,   200, 38.75,         7750.00,    null, null),
  (2025,  5, 3001,     4, 45.90,          183.60,    null, null),
  (2025,  5, 3001,     6, 44.00,          264.00,    null, null),
  (2025,  5, 3002,     2, 32.50,           65.00,    null, null),
  (2025,  6, 4001, 10000,  6.00,        60000.00,    null, null),
  (2025,  7, 3003,     1, 50000.0099, 50000.0099,    null, null),
  (2025,  8, 1001,   100,  2.90,          290.00,    null, null),
  (2025,  9, 1002,   100,  1.95,          195.00,    null, null),
  (2025, 10, 4001,   500,  6.05,         3025.00,    null, null),
  (2025, 11, 1001,   300,  2.88,          864.00,    null, null),
  (2025, 12, 4001,  1500,  6.10,         9150.00,    null, null),
  (2025, 13, 1002,   200,  1.90,          380.00,    null, null),
  (2025, 15, 1001,  2000,  2.80,         5600.00,    null, null),
  (2025, 16, 3002,    10, 32.50,          325.00,    null, null),
  (2025, 17, 1002,  3000,  1.95,         5850.00,    null, null);

-- Priority 1 is the buyer's step at issue; it is no signature.
insert into kavra_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, prioridade, situacao, usuario, data) values
  (2025,  3, 1, 'S', 'COMPRADOR', timestamp '2025-07-03 08:00:00'),
  (2025,  3, 2, 'S', 'APROVADOR', timestamp '2025-07-04 10:15:00'),
  (2025,  4, 3, 'S', 'ADMIN',     timestamp '2025-07-04 16:40:00'),
  (2025, 10, 2, 'S', 'APROVADOR', timestamp '2025-06-23 09:00:00'),
  (2025, 10, 3, 'S', 'ADMIN',     timestamp '2025-06-23 11:30:00'),
  (2025, 11, 2, 'N', 'APROVADOR', timestamp '2025-06-24 14:00:00');

-- Decided orders are decided after their items are in.
update kavra_mat.ordem_compra set aprovado = 'S' where ano_ordem_compra = 2025 and numero_ordem_compra = 10;
update kavra_mat.item_compra set aprovado = 1, usuario = 'ADMIN' where ano_ordem_compra = 2025 and numero_ordem_compra = 10;
update kavra_mat.ordem_compra set aprovado = 'N' where ano_ordem_compra = 2025 and numero_ordem_compra = 11;

insert into kavra_mat.solicitacao_compra
  (ano_solicitacao, numero_solicitacao, codigo_empresa, codigo_material, data, quantidade, codigo_unidade_medida,
   codigo_funcionario, autorizante, codigo_objeto_custo, codigo_objeto_custo_orcamento, codigo_empenho,
   observacao, uso_interno, ano_processo, numero_processo, previsao_entrega)
values
  (2025, 101, 1, 1001, date '2025-06-20',  600, 'KG', 801, 'CARLOS MENDES', 10,   10,   2,
   'PARA ADUBAÇÃO DE COBERTURA DO MILHO', 'ENTREGAR NA FAZENDA SANTA RITA', 2025, 10, date '2025-07-20'),
  (2025, 102, 1, 1001, date '2025-06-21',  400, 'KG', 802, null,            null, null, null,
   null, null, 2025, 10, date '2025-07-20'),
  (2025, 103, 1, 1002, date '2025-06-21',  500, 'KG', 803, 'CARLOS MENDES', 10,   10,   2,
   'PLANTIO DA SOJA', null, 2025, 10, date '2025-07-25'),
  (2025, 104, 1, 2001, date '2025-06-25',  200, 'L',  802, 'CARLOS MENDES', 10,   10,   2,
   'DESSECAÇÃO PRÉ-PLANTIO', 'APLICAR ATÉ 15/08', 2025, 11, date '2025-08-01'),
  (2024, 390, 1, 1002, date '2024-12-18',  300, 'KG', 801, 'CARLOS MENDES', 10,   10,   2,
   'PEDIDO DO ANO ANTERIOR, COMPRADO NO PROCESSO 2025/10', null, 2025, 10, date '2025-07-25'),
  (2025, 105, 2, 1002, date '2025-06-28', 3000, 'KG', 803, 'LUCIA FARIAS',  null, null, 1,
   'REVENDA NA LOJA MATRIZ', null, 2025, 13, date '2025-07-30'),
  (2025, 106, 1, 1001, date '2025-07-05',  250, 'KG', 801, null,            20,   20,   1,
   'AINDA SEM PROCESSO DE COMPRA', null, null, null, date '2025-08-10');

-- Offers and a quotation of process 2025/10, and the terms agreed with its
-- suppliers.
insert into kavra_mat.proposta_compra
  (ano_processo, numero_processo, codigo_material, codigo_fornecedor, quantidade, quantidade_compra, valor_unitario,
   prazo_entrega, valor_frete, percentual_ipi, marca, credito_icms, debito_icms, vencedor, justificativa,
   valor_presente, valor_presente_integral, codigo_usuario, encargos_financeiro, tipo_frete, transportadora)
values
  (2025, 10, 1001, 901, 1000, 1000, 2.85, 10, 150.00, 0, 'FERTIPAR', 0, 0, 'S', 'MENOR PREÇO COM FRETE DEFINIDO',
   2.80, 2800.00, 'ADMIN', 0, 'F', 'TRANSPORTADORA OESTE'),
  (2025, 10, 1001, 903, 1000, 1000, 3.05, 15,   0.00, 0, 'YARA',     0, 0, 'N', null,
   3.00, 3000.00, 'ADMIN', 0, 'C', null),
  (2025, 10, 1002, 901,  500,  500, 1.90, 10,   0.00, 0, 'MOSAIC',   0, 0, 'S', null,
   1.88,  940.00, 'ADMIN', 0, 'F', null);

insert into kavra_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) values (1, 2025, 10);
insert into kavra_mat.cotacao_compra_fornecedor
  (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, prazo_entrega, valor_frete, tipo_frete, id_condicao_pagamento_compra)
values
  (2, 1, 902, 20, 200.00, 'F', 1),
  (4, 1, 904, 12,   0.00, 'C', 2);
insert into kavra_mat.cotacao_compra_material
  (id_cotacao_compra_material, id_cotacao_compra_fornecedor, codigo_material, quantidade, quantidade_compra, valor_unitario, vencedor, justificativa)
values
  (3, 2, 1001, 1000, 1000, 2.99, 'N', 'PRAZO DE ENTREGA MAIOR'),
  (5, 4, 1001, 1000, 1000, 0,    'N', 'SEM ESTOQUE'),
  (6, 4, 1002,  500,  500, 1.97, 'N', null);
select setval('kavra_mat.sq_cotacao_compra', 100);
insert into kavra_mat.cotacao_compra_pagamento (id_cotacao_compra_fornecedor, codigo_forma_pagamento, dias, percentual) values
  (2, 1, 30, 50),
  (2, 1, 60, 50);

insert into kavra_mat.pagamento_compra (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento, data, percentual_pagamento) values
  (2025, 10, 901, 1, null,              30),
  (2025, 10, 901, 2, date '2025-08-15', 70),
  (2025, 11, 904, 3, date '2025-08-04', 100);
