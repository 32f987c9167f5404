-- Demo rows of the registry: firms, persons and a foreign party, active and
-- inactive, one of each role, the demo users' employee records and rights,
-- and pending pre-registrations. Documents are stored as the demo masks keep
-- them (digits only).

-- Companies of the business branches the registry screens tell apart.
insert into kavra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, uf, ramo_atividade) values
  (4, 'Vale Verde Agrícola Ltda', 'Vale Verde Agrícola', '50.294.817/0001-98', 'MT', 'AGRI'),
  (5, 'Vale Verde Serviços Ltda', 'Vale Verde Serviços', '19.384.756/0001-00', 'PR', 'OUTR');

insert into kavra_fis.pais (id_pais, codigo_pais, descricao) values
  (1, 55, 'BRASIL'),
  (2, 5860, 'PARAGUAI'),
  (3, 639, 'ARGENTINA'),
  (4, 8451, 'URUGUAI'),
  (5, 2496, 'ESTADOS UNIDOS');

-- Cascavel and Toledo have each other's number as codigo, and Dourados a
-- codigo that is no city's id: a join of cep.codigo_cidade on codigo finds
-- the wrong city or none.
insert into kavra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) values
  (1, 1, 'MARINGA', 'PR', 4115200),
  (2, 2, 'LONDRINA', 'PR', 4113700),
  (3, 3, 'CAMPO GRANDE', 'MS', 5002704),
  (4, 4, 'SORRISO', 'MT', 5107925),
  (5, 6, 'CASCAVEL', 'PR', 4104808),
  (6, 5, 'TOLEDO', 'PR', 4127700),
  (7, 9007, 'DOURADOS', 'MS', 5003702);

insert into kavra_fin.cep (cep, logradouro, codigo_cidade, bairro) values
  ('87020-025', 'AVENIDA BRASIL', 1, 'ZONA 01'),
  ('86010-010', 'RUA SERGIPE', 2, 'CENTRO'),
  ('79002-000', 'RUA QUATORZE DE JULHO', 3, 'CENTRO'),
  ('78890-000', 'AVENIDA BLUMENAU', 4, 'CENTRO'),
  ('85801-000', 'RUA SETE DE SETEMBRO', 5, 'CENTRO'),
  ('85900-000', 'RUA BARAO DO RIO BRANCO', 6, 'CENTRO'),
  ('79800-000', 'RUA HAYEL BON FAKER', 7, 'CENTRO');

-- Role ids differ from role codes, so that a code read as an id shows.
insert into kavra_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao, ativado) values
  (21, 1, 'Cliente', 1),
  (22, 2, 'Representante', 1),
  (23, 3, 'Fornecedor', 1),
  (24, 4, 'Transportadora', 1),
  (25, 5, 'Pecuarista', 1),
  (26, 6, 'Assessor Pecuário', 1),
  (27, 7, 'Funcionário', 1),
  (29, 9, 'Cooperado', 1),
  (30, 10, 'Terceiro', 1);

-- The carrier's and the sales agent's codes differ from their ids.
insert into kavra_ven.entidade
  (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, rg_inscricao, numero_rg, nome, fantasia, cep, endereco,
   numero, complemento_endereco, bairro, cidade, uf, id_pais, e_mail, fone, celular, aprovacao, data_nascimento,
   data_cadastro, usuario, ativa, data_bloqueio_desbloqueio, usuario_bloqueio_desbloqueio)
values
  (1001, 1001, 'J', '31058247000192', 'ISENTO', null, 'AGROPECUARIA BOA SAFRA LTDA', 'BOA SAFRA', '87020-025',
   'AVENIDA BRASIL', '1500', null, 'ZONA 01', 'MARINGA', 'PR', 1, 'contato@boasafra.com.br', '4430251500', null, 'S', null,
   date '2019-03-12', 'CADASTRO', 1, null, null),
  (1002, 1002, 'J', '28461937000183', 'ISENTO', null, 'SEMENTES PRIMAVERA S.A.', 'PRIMAVERA SEMENTES', '86010-010',
   'RUA SERGIPE', '820', null, 'CENTRO', 'LONDRINA', 'PR', 1, 'vendas@primaverasementes.com.br', '4333248200', null, 'S', null,
   date '2020-07-01', 'CADASTRO', 1, null, null),
  (1003, 1003, 'J', '57392018000101', 'ISENTO', null, 'ADUBOS CAMPO FORTE LTDA', 'CAMPO FORTE', '85801-000',
   'RUA SETE DE SETEMBRO', '45', null, 'CENTRO', 'CASCAVEL', 'PR', 1, null, '4532254500', null, 'S', null,
   date '2018-01-22', 'CADASTRO', 0, timestamp '2024-11-05 10:30:00', 'ADMIN'),
  (1004, 4004, 'J', '64927183000178', 'ISENTO', null, 'TRANSPORTES RODOSUL LTDA', 'RODOSUL', '79002-000',
   'RUA QUATORZE DE JULHO', '3100', null, 'CENTRO', 'CAMPO GRANDE', 'MS', 1, 'frota@rodosul.com.br', '6733213100', null, 'S', null,
   date '2021-05-18', 'CADASTRO', 1, null, null),
  (1005, 1005, 'F', '27481536937', 'ISENTO', '45879632', 'JOAO CARLOS PEREIRA', null, '79800-000',
   'RUA HAYEL BON FAKER', '210', null, 'CENTRO', 'DOURADOS', 'MS', 1, null, '6734212100', '67999812100', 'S',
   date '1968-09-14', date '2017-10-02', 'CADASTRO', 1, null, null),
  (1006, 1006, 'F', '38592647100', 'ISENTO', '78412596', 'MARIA APARECIDA SOUZA', null, '87020-025',
   'AVENIDA BRASIL', '2230', null, 'ZONA 01', 'MARINGA', 'PR', 1, 'maria.souza@valeverde.coop.br', null, '44998762230', 'S',
   date '1985-02-27', date '2015-03-09', 'CADASTRO', 1, null, null),
  (1007, 1007, 'F', '49603758256', 'ISENTO', '36925814', 'ANTONIO RIBEIRO', null, '79002-000',
   'RUA QUATORZE DE JULHO', '88', null, 'CENTRO', 'CAMPO GRANDE', 'MS', 1, null, null, '67991230088', 'S',
   date '1972-06-03', date '2019-08-15', 'CADASTRO', 1, null, null),
  (1008, 2008, 'J', '41837529000141', 'ISENTO', null, 'REPRESENTACOES NORTE LTDA', 'NORTE REPRESENTACOES', '86010-010',
   'RUA SERGIPE', '45', null, 'CENTRO', 'LONDRINA', 'PR', 1, 'norte@norterep.com.br', '4333240045', null, 'S', null,
   date '2016-04-11', 'CADASTRO', 1, null, null),
  (1009, 1009, 'F', '50714869384', 'ISENTO', '15975346', 'LUCIA FERREIRA', null, '85900-000',
   'RUA BARAO DO RIO BRANCO', '1312', null, 'CENTRO', 'TOLEDO', 'PR', 1, null, '4532521312', null, 'S',
   date '1979-12-19', date '2012-02-06', 'CADASTRO', 1, null, null),
  (1010, 1010, 'F', '61825970467', 'ISENTO', '85236974', 'PAULO HENRIQUE LIMA', null, '78890-000',
   'AVENIDA BLUMENAU', '77', null, 'CENTRO', 'SORRISO', 'MT', 1, null, null, '66999440077', 'S',
   date '1990-07-08', date '2022-09-30', 'CADASTRO', 1, null, null),
  (1011, 1011, 'E', '1011', 'ISENTO', null, 'EXPORTADORA GUARANI S.A.', 'GUARANI', '00000-000',
   'AVENIDA MARISCAL LOPEZ', '3400', 'PISO 2', 'VILLA MORRA', 'ASUNCION', 'EX', 2, 'ventas@guarani.com.py', '595214403400', null, 'S',
   null, date '2023-02-14', 'CADASTRO', 1, null, null),
  (1012, 1012, 'F', '72936081521', 'ISENTO', '96325874', 'ROBERTO ALVES', null, '86010-010',
   'RUA SERGIPE', '1010', null, 'CENTRO', 'LONDRINA', 'PR', 1, null, '4333241010', null, 'S',
   date '1960-11-25', date '2010-06-17', 'CADASTRO', 0, timestamp '2023-06-01 08:00:00', 'ADMIN'),
  (1013, 1013, 'J', '73518462000179', 'ISENTO', null, 'COMERCIAL D''AVILA LTDA', 'D''AVILA', '85801-000',
   'RUA SETE DE SETEMBRO', '900', null, 'CENTRO', 'CASCAVEL', 'PR', 1, null, '4532259000', null, 'S', null,
   date '2024-01-08', 'CADASTRO', 1, null, null),
  -- The demo users.
  (1020, 1020, 'F', '83047192669', 'ISENTO', '74185296', 'CARLOS EDUARDO MENDES', null, '87020-025',
   'AVENIDA BRASIL', '100', null, 'ZONA 01', 'MARINGA', 'PR', 1, 'carlos.mendes@valeverde.coop.br', null, null, 'S',
   date '1981-04-16', date '2014-01-06', 'ADMIN', 1, null, null),
  (1021, 1021, 'F', '94158203732', 'ISENTO', '85296374', 'FERNANDA LIMA COSTA', null, '87020-025',
   'AVENIDA BRASIL', '100', null, 'ZONA 01', 'MARINGA', 'PR', 1, 'fernanda.costa@valeverde.coop.br', null, null, 'S',
   date '1992-10-02', date '2016-05-02', 'ADMIN', 1, null, null),
  (1022, 1022, 'J', '82647315000190', 'ISENTO', null, 'VALE VERDE TECNOLOGIA LTDA', 'VV TI', '87020-025',
   'AVENIDA BRASIL', '100', null, 'ZONA 01', 'MARINGA', 'PR', 1, 'ti@valeverde.coop.br', null, null, 'S', null,
   date '2014-01-06', 'ADMIN', 1, null, null);

insert into kavra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade) values
  (1, 1001, 21), (2, 1001, 23),
  (3, 1002, 23),
  (4, 1003, 23),
  (5, 1004, 24),
  (6, 1005, 25), (7, 1005, 21),
  (8, 1006, 27),
  (9, 1007, 26),
  (10, 1008, 22),
  (11, 1009, 29),
  (12, 1010, 30),
  (13, 1011, 21),
  (14, 1020, 27), (15, 1021, 27), (16, 1022, 27);

-- The customer from an integration (origem 'I') cannot lose its role on the detail.
insert into kavra_fin.cliente
  (codigo_cliente, id_entidade, razao_social, nome_fantazia, origem, tipo_troca, tipo_pessoa, cgc, inscricao_estadual,
   cep, endereco, numero, bairro, cidade, uf, e_mail, fone, codigo_cidade, data_cadastro)
select e.codigo_entidade, e.id_entidade, e.nome, e.fantasia, o.origem, 'ND', e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao,
       e.cep, e.endereco, e.numero, e.bairro, e.cidade, e.uf, e.e_mail, e.fone, cep.codigo_cidade, e.data_cadastro
  from kavra_ven.entidade e
  join (values (1001, 'C'), (1005, 'C'), (1011, 'I')) o (id, origem) on o.id = e.id_entidade
  left join kavra_fin.cep cep on cep.cep = e.cep and e.tipo_entidade <> 'E';

insert into kavra_mat.fornecedor
  (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, nome_vendedor, tipo_pessoa, cgc, inscricao_estadual,
   cep, endereco, numero, bairro, cidade, uf, e_mail, fone)
select e.codigo_entidade, e.id_entidade, e.nome, e.fantasia, v.vendedor, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao,
       e.cep, e.endereco, e.numero, e.bairro, e.cidade, e.uf, e.e_mail, e.fone
  from kavra_ven.entidade e
  join (values (1001, 'MARCOS'), (1002, 'JULIANA'), (1003, 'RENATO')) v (id, vendedor) on v.id = e.id_entidade;

insert into kavra_ven.transportadora
  (sequencial_transportadora, id_entidade, razao_social, cgc, inscricao_estadual, cep, endereco, numero, bairro, cidade, uf, telefone)
select codigo_entidade, id_entidade, nome, cpf_cnpj, rg_inscricao, cep, endereco, numero, bairro, cidade, uf, fone
  from kavra_ven.entidade where id_entidade = 1004;

insert into kavra_fin.representante
  (codigo_representante, id_entidade, tipo_pessoa, cgc_cpf, inscricao_estadual_rg, razao_social, nome_fantasia, cep,
   endereco, numero, bairro, cidade, uf, e_mail, fone)
select codigo_entidade, id_entidade, tipo_entidade, cpf_cnpj, rg_inscricao, nome, fantasia, cep, endereco, numero,
       bairro, cidade, uf, e_mail, fone
  from kavra_ven.entidade where id_entidade = 1008;

insert into kavra_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj) values (1, 1005, '27481536937');
insert into kavra_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao) values (1, 1007, 1);
insert into kavra_coop.cooperado (id_cooperado, id_entidade) values (1, 1009);

-- Employees: Maria works in company 1 and left company 2; Paulo is a third
-- party; the demo users' records carry their rights.
insert into kavra_rh.funcionario
  (codigo_funcionario, id_entidade, codigo_empresa, tipo, username, nome, data_nascimento, data_demissao, situacao,
   permite_efetivar_pre_cad_entid, permite_incluir_agente, permite_bloquear_entidade, permite_desbloquear_entidade)
values
  (1006, 1006, 1, 'PR', null, 'MARIA APARECIDA SOUZA', date '1985-02-27', null, 'A', 0, 0, 0, 0),
  (1030, 1006, 2, 'PR', null, 'MARIA APARECIDA SOUZA', date '1985-02-27', date '2014-12-19', 'D', 0, 0, 0, 0),
  (1010, 1010, 1, 'TR', null, 'PAULO HENRIQUE LIMA', date '1990-07-08', null, 'A', 0, 0, 0, 0),
  (1020, 1020, 1, 'PR', 'APROVADOR', 'CARLOS EDUARDO MENDES', date '1981-04-16', null, 'A', 0, 0, 0, 0),
  (1021, 1021, 1, 'PR', 'CADASTRO', 'FERNANDA LIMA COSTA', date '1992-10-02', null, 'A', 1, 1, 1, 1),
  (1022, 1022, 1, 'PR', 'ADMIN', 'VALE VERDE TECNOLOGIA LTDA', null, null, 'A', 1, 1, 1, 1);

insert into kavra_fro.proprietario (id_proprietario, cnpj_cpf, nome) values (1, '61825970467', 'PAULO HENRIQUE LIMA');

insert into kavra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values
  (1, 1001, 'FA', 'nfe@boasafra.com.br'),
  (2, 1001, 'CO', 'compras@boasafra.com.br'),
  (3, 1005, 'FA', 'joao.pereira@email.com.br'),
  (4, 1011, 'FA', 'facturacion@guarani.com.py'),
  (5, 1002, 'CO', 'vendas@primaverasementes.com.br');

insert into kavra_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, ddi, ddd, numero_telefone) values
  (1, 1001, 'PR', 55, 44, 30251500),
  (2, 1001, 'FX', 55, 44, 30251501),
  (3, 1005, 'CE', 55, 67, 999812100),
  (4, 1011, 'CO', 595, 21, 4403400);

-- Rights per role: the clerk registers every role, the administrator has
-- them all, the approver may approve suppliers only.
insert into kavra_ven.setup_entidade (id_setup_entidade, username) values
  (1, 'CADASTRO'), (2, 'ADMIN'), (3, 'APROVADOR');

insert into kavra_ven.item_setup_entidade
  (id_setup_entidade, id_tipo_entidade, permissao_cadastro, permissao_aprovacao, permissao_full, altera_cpf_cnpj)
select s.id_setup_entidade, t.id_tipo_entidade,
       case s.username when 'CADASTRO' then 1 else 0 end,
       case when s.username = 'ADMIN' or t.codigo_tipo_entidade = 3 then 1 else 0 end,
       case s.username when 'ADMIN' then 1 else 0 end,
       case s.username when 'APROVADOR' then 0 else 1 end
  from kavra_ven.setup_entidade s
  cross join kavra_ven.tipo_entidade t
 where s.username <> 'APROVADOR' or t.codigo_tipo_entidade = 3;

insert into kavra_fin.regiao_venda (sequencial_regiao_venda, nome) values
  (1, 'NORTE DO PARANA'), (2, 'MATO GROSSO DO SUL');

insert into kavra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) values
  (1, 100, 'TABELA VAREJO'), (2, 200, 'TABELA ATACADO');

-- Pending pre-registrations of two users (one completing an existing
-- entity), and one each made effective and cancelled.
insert into kavra_ven.entidade_pre_cadastro
  (id_entidade_pre_cadastro, id_entidade, razao_social, fantasia, endereco, endereco_numero, endereco_bairro, cidade,
   cep, uf, e_mail, fone, tipo_entidade, cpf_cnpj, rg_inscricao, data_efetivacao, data_cadastro, data_cancelamento,
   situacao, motivo_cancelamento, sugestao_limite_credito, sequencial_regiao_venda, sequencial_tabela_preco,
   usuario_criacao, codigo_representante, usuario_criacao_efetiva, id_pais)
values
  (1, null, 'CEREALISTA TRES RIOS LTDA', 'TRES RIOS', 'RUA SERGIPE', '300', 'CENTRO', 'LONDRINA', '86010-010', 'PR',
   'compras@tresrios.com.br', '4333243000', 'J', '35718264000160', 'ISENTO', null, date '2025-03-03', null,
   'P', null, 50000.00, 1, 1, 'CADASTRO', 2008, null, 1),
  (2, null, 'ANA PAULA MOREIRA', null, 'AVENIDA BLUMENAU', '1420', 'CENTRO', 'SORRISO', '78890-000', 'MT',
   null, '66999411420', 'F', '16283947573', 'ISENTO', null, date '2025-03-10', null,
   'P', null, 15000.00, 2, 2, 'APROVADOR', null, null, 1),
  (3, 1013, 'COMERCIAL D''AVILA LTDA', 'D''AVILA', 'RUA SETE DE SETEMBRO', '900', 'CENTRO', 'CASCAVEL', '85801-000', 'PR',
   'financeiro@davila.com.br', '4532259000', 'J', '73518462000179', 'ISENTO', null, date '2025-03-12', null,
   'P', null, 30000.00, 1, 2, 'CADASTRO', 2008, null, 1),
  (4, 1001, 'AGROPECUARIA BOA SAFRA LTDA', 'BOA SAFRA', 'AVENIDA BRASIL', '1500', 'ZONA 01', 'MARINGA', '87020-025', 'PR',
   null, '4430251500', 'J', '31058247000192', 'ISENTO', timestamp '2019-03-12 09:15:00', date '2019-03-11', null,
   'E', null, 80000.00, 1, 1, 'CADASTRO', 2008, 'ADMIN', 1),
  (5, null, 'JOSE SILVA TESTE', null, 'RUA SERGIPE', '1', 'CENTRO', 'LONDRINA', '86010-010', 'PR',
   null, null, 'F', '05937418204', 'ISENTO', null, date '2024-10-01', date '2024-10-02',
   'C', 'CADASTRO EM DUPLICIDADE', null, 1, 1, 'APROVADOR', null, null, 1);

-- Loading demo rows is nobody's change.
truncate kavra.parametro_log;
