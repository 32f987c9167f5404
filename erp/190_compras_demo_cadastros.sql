-- Demo purchasing registers: parameters and tiers, currencies, materials,
-- stock, suppliers (one without registry record, one whose record is
-- inactive), requesters and what purchases are charged to.

-- Company 1 needs two signatures; company 2 one, and hides orders below the
-- approver's minimum.
insert into kavra_mat.parametro_materiais (codigo_empresa, utiliza_alcada_minimo, assinaturas_necessarias) values
  (1, 0, 2),
  (2, 1, 1),
  (3, 0, 1);

insert into kavra_mat.alcada_aprovacao (codigo_empresa, username, prioridade, valor_minimo, valor_limite) values
  (1, 'APROVADOR', 2,  100.00,    50000.00),
  (1, 'ADMIN',     3,    0.00,  1000000.00),
  (2, 'APROVADOR', 2, 1000.00,    20000.00),
  (2, 'ADMIN',     3,    0.00,   500000.00),
  (3, 'ADMIN',     2,    0.00,   100000.00);

insert into kavra_fin.indice (codigo_indice, descricao) values
  (1, 'REAL'),
  (2, 'DÓLAR COMERCIAL'),
  (3, 'EURO')
on conflict do nothing;

insert into kavra_mat.familia (codigo_familia, nome) values
  (1, 'FERTILIZANTES'),
  (2, 'DEFENSIVOS'),
  (3, 'PEÇAS E MANUTENÇÃO'),
  (4, 'COMBUSTÍVEIS');

insert into kavra_mat.grupo (codigo_familia, codigo_grupo, nome) values
  (1, 1, 'NITROGENADOS'),
  (1, 2, 'FOSFATADOS'),
  (2, 1, 'HERBICIDAS'),
  (3, 1, 'ROLAMENTOS'),
  (3, 2, 'CORREIAS E TRANSMISSÃO'),
  (3, 3, 'MOTORES ELÉTRICOS'),
  (4, 1, 'DIESEL');

insert into kavra_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo, estoque_minimo, lead_time) values
  (1001, 'UREIA AGRÍCOLA 45% N',           'KG', 1, 1,  5000, 15),
  (1002, 'SUPERFOSFATO SIMPLES 18% P2O5',  'KG', 1, 2,  3000, 20),
  (2001, 'HERBICIDA GLIFOSATO 480 SL',     'L',  2, 1,   200, 10),
  (3001, 'ROLAMENTO 6205 2RS',             'PC', 3, 1,    20,  7),
  (3002, 'CORREIA EM V A-42',              'PC', 3, 2,    10,  7),
  (3003, 'MOTOR ELÉTRICO TRIFÁSICO 50 CV', 'PC', 3, 3,     0, 45),
  (4001, 'ÓLEO DIESEL S10',                'L',  4, 1, 10000,  3);

insert into kavra_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values
  (1, 1, 'ALMOXARIFADO CENTRAL'),
  (2, 1, 'DEPÓSITO DE INSUMOS'),
  (3, 2, 'LOJA MATRIZ'),
  (4, 3, 'ALMOXARIFADO DA FAZENDA');

-- Month-end balances of the first half of 2025.
insert into kavra_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada, quantidade_saida, quantidade_saldo) values
  (1001, 1, date '2025-01-31', 10000, 4000,   6000),
  (1001, 1, date '2025-02-28',     0, 1500,   4500),
  (1001, 1, date '2025-03-31',  5000, 2500,   7000),
  (1001, 1, date '2025-04-30',     0, 3200,   3800),
  (1001, 1, date '2025-05-31',  8000, 2800,   9000),
  (1001, 1, date '2025-06-30',     0, 1750.5, 7249.5),
  (1001, 2, date '2025-03-31',  2000,    0,   2000),
  (1001, 2, date '2025-06-30',     0,  500,   1500),
  (1001, 3, date '2025-06-30',   800,  300,    500),
  (1002, 2, date '2025-06-30',  6000, 2500,   3500),
  (3001, 1, date '2025-06-30',    50,   38,     12),
  (4001, 1, date '2025-05-31', 20000, 12000,  8000),
  (4001, 1, date '2025-06-30', 10000, 14000,  4000);

-- Registry records of the demo suppliers (902's is inactive) and requesters.
insert into kavra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, data_cadastro, ativa) values
  (901, 901, 'AGROQUÍMICA PARANÁ LTDA',   'J', '12345678000195', date '2019-03-11', 1),
  (902, 902, 'MECÂNICA RURAL OESTE LTDA', 'J', '23456789000195', date '2020-08-02', 0),
  (903, 903, 'COMERCIAL DIESEL SUL LTDA', 'J', '34567890000130', date '2021-05-24', 1),
  (801, 801, 'JOÃO CARLOS PEREIRA',       'F', '52998224725',    date '2018-02-05', 1),
  (802, 802, 'MARIA APARECIDA SOUZA',     'F', '11144477735',    date '2018-02-05', 1),
  (803, 803, 'PEDRO HENRIQUE LIMA',       'F', '39053344705',    date '2019-07-15', 1);

-- 904 has no registry record.
insert into kavra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, nome_vendedor, cidade, uf, fone, cgc) values
  (901, 901,  'AGROQUÍMICA PARANÁ LTDA',   'AGROQUÍMICA PR', 'RENATO ALVES',      'CASCAVEL',     'PR', '(45) 3222-1100', '12345678000195'),
  (902, 902,  'MECÂNICA RURAL OESTE LTDA', 'MECÂNICA OESTE', 'SÉRGIO MOTTA',      'TOLEDO',       'PR', '(45) 3252-4040', '23456789000195'),
  (903, 903,  'COMERCIAL DIESEL SUL LTDA', 'DIESEL SUL',     'ANA PAULA RIBEIRO', 'MARINGÁ',      'PR', '(44) 3025-7788', '34567890000130'),
  (904, null, 'PEÇAS AVULSAS DO CAMPO ME', 'PEÇAS DO CAMPO', 'JORGE LIMA',        'PONTA GROSSA', 'PR', '(42) 3224-9090', '45678901000175')
on conflict do nothing;

-- Supplier 901 sells urea by the bag.
insert into kavra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material, codigo_unidade_medida, codigo_material_fornecedor)
values (nextval('kavra_mat.sq_material_fornecedor'), 901, 1001, 'SC', 'UR45-50KG');

insert into kavra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, nome, tipo, situacao) values
  (801, 801, 1, 'JOÃO CARLOS PEREIRA',   'PR', 'A'),
  (802, 802, 1, 'MARIA APARECIDA SOUZA', 'PR', 'A'),
  (803, 803, 2, 'PEDRO HENRIQUE LIMA',   'PR', 'A');

insert into kavra_ger.empenho (codigo_empenho, descricao) values
  (1, 'MANUTENÇÃO DE MÁQUINAS AGRÍCOLAS'),
  (2, 'INSUMOS DA SAFRA 2025/26')
on conflict do nothing;

insert into kavra_ger.objeto_custo (codigo_objeto_custo, descricao) values
  (10, 'FAZENDA SANTA RITA'),
  (20, 'OFICINA CENTRAL')
on conflict do nothing;

insert into kavra_mat.forma_pagamento (codigo_forma_pagamento, descricao) values
  (1, 'BOLETO BANCÁRIO'),
  (2, 'DEPÓSITO EM CONTA'),
  (3, 'PIX');

insert into kavra_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) values
  (1, '30/60/90 DIAS'),
  (2, '28 DIAS');
