-- The supplier's own record and the lists that hang on its code: families and
-- groups, materials, accounts per entry category and per company, purchase
-- blocks, occurrences, warehouses and bank accounts, with the look-ups they
-- name. Every list refers to its supplier (or entity) without cascade, so a
-- supplier that still has lists is not deleted.
--
-- Screens recognise these refusals by name: MAT0148_0005 (family and group
-- twice), MAT0166_0001 (material twice, made in 101), MAT0135_0001 (entry
-- category and account twice).

-- Look-ups of the supplier record. Their owners may have made them already.
create table if not exists kavra_fin.banco (
  codigo_banco  numeric(3) primary key,   -- the clearing code: 1 is "001"
  nome          varchar(100) not null
);

create table if not exists kavra_fis.historico (
  id_historico      numeric(10) primary key,
  codigo_historico  numeric(6) not null constraint historico_codigo_uk unique,
  descricao         varchar(100) not null
);

create table if not exists kavra_mat.layout_ordem_compra (
  id_layout_ordem_compra  numeric(6) primary key,
  descricao               varchar(60) not null
);

create table if not exists kavra_mat.tipo_fornecedor (
  id_tipo_fornecedor      numeric(6) primary key,
  codigo_tipo_fornecedor  numeric(6) not null constraint tipo_fornecedor_codigo_uk unique,
  descricao               varchar(60) not null
);

-- Models of the files and labels a supplier's goods are received by.
create table if not exists kavra_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec  numeric(6) primary key,
  descricao                  varchar(60) not null,
  recepcao                   numeric(1) default 0 not null
                             constraint layout_arquivo_exp_rec_recepcao_ck check (recepcao in (0, 1)),
  ativo                      numeric(1) default 1 not null
                             constraint layout_arquivo_exp_rec_ativo_ck check (ativo in (0, 1))
);

create table if not exists kavra_ven.layout_etiqueta_terceiros (
  id_layout_etiqueta_terceiros  numeric(6) primary key,
  descricao                     varchar(60) not null,
  leituras                      numeric(3),      -- bar codes read per label
  ativo                         numeric(1) default 1 not null
                                constraint layout_etiqueta_terceiros_ativo_ck check (ativo in (0, 1))
);

create or replace view kavra_mat.v_orgao_sanitario as
  select o.codigo, o.descricao
    from (values ('SIF', 'SERVIÇO DE INSPEÇÃO FEDERAL'),
                 ('SIE', 'SERVIÇO DE INSPEÇÃO ESTADUAL'),
                 ('SIM', 'SERVIÇO DE INSPEÇÃO MUNICIPAL')) o (codigo, descricao);

-- Groups can be retired: the supplier's add-all links active groups only.
alter table kavra_mat.grupo
  add column if not exists ativo numeric(1) default 1 not null
      constraint grupo_ativo_ck check (ativo in (0, 1));

-- The supplier record: the codes its screen offers are checked here.
alter table kavra_mat.fornecedor
  add column if not exists id_tipo_fornecedor numeric(6)
      constraint fornecedor_tipo_fornecedor_fk references kavra_mat.tipo_fornecedor,
  add column if not exists cbo varchar(7),
  add column if not exists cgc_matriz varchar(20),
  add column if not exists codigo_banco numeric(3)
      constraint fornecedor_banco_fk references kavra_fin.banco,
  add column if not exists codigo_agencia varchar(10),
  add column if not exists digito_agencia varchar(2),
  add column if not exists conta_corrente_fornecedor varchar(20),
  add column if not exists digito_conta_corrente varchar(2),
  add column if not exists tipo_fornecedor varchar(1) default 'M'
      constraint fornecedor_tipo_fornecedor_ck check (tipo_fornecedor in ('M', 'P')),
  add column if not exists situacao varchar(1) default 'A'
      constraint fornecedor_situacao_ck check (situacao in ('A', 'I')),
  add column if not exists tipo_conta numeric(1)
      constraint fornecedor_tipo_conta_ck check (tipo_conta in (1, 2)),
  add column if not exists preco_justo numeric(6,2),
  add column if not exists qualidade numeric(6,2),
  add column if not exists pontualidade numeric(6,2),
  add column if not exists atendimento numeric(6,2),
  add column if not exists indice_desempenho numeric(7,2),
  add column if not exists cheque_devolvido numeric(1) default 0
      constraint fornecedor_cheque_devolvido_ck check (cheque_devolvido in (0, 1)),
  add column if not exists cheque_roubado numeric(1) default 0
      constraint fornecedor_cheque_roubado_ck check (cheque_roubado in (0, 1)),
  add column if not exists protesto numeric(1) default 0
      constraint fornecedor_protesto_ck check (protesto in (0, 1)),
  add column if not exists acao_judicial numeric(1) default 0
      constraint fornecedor_acao_judicial_ck check (acao_judicial in (0, 1)),
  add column if not exists pontualidade_pagtos numeric(1) default 0
      constraint fornecedor_pontualidade_pagtos_ck check (pontualidade_pagtos in (0, 1)),
  add column if not exists balanco_atual varchar(1)
      constraint fornecedor_balanco_atual_ck check (balanco_atual in ('B', 'R', 'O')),
  add column if not exists balanco_ultimo varchar(1)
      constraint fornecedor_balanco_ultimo_ck check (balanco_ultimo in ('B', 'R', 'O')),
  add column if not exists balanco_penultimo varchar(1)
      constraint fornecedor_balanco_penultimo_ck check (balanco_penultimo in ('B', 'R', 'O')),
  add column if not exists codigo_conta_contabil numeric(10)
      constraint fornecedor_conta_contabil_fk references kavra_fis.conta_contabil,
  add column if not exists id_historico numeric(10)
      constraint fornecedor_historico_fk references kavra_fis.historico,
  add column if not exists codigo_empenho numeric(10)
      constraint fornecedor_empenho_fk references kavra_ger.empenho,
  add column if not exists id_layout_ordem_compra numeric(6)
      constraint fornecedor_layout_ordem_compra_fk references kavra_mat.layout_ordem_compra,
  add column if not exists forma_envio_cotacao varchar(1)
      constraint fornecedor_forma_envio_cotacao_ck check (forma_envio_cotacao in ('F', 'M', 'W')),
  add column if not exists orgao_emissor_rg varchar(20),
  add column if not exists numero_inscricao_inss varchar(14),
  add column if not exists sujeito_retencao_iva numeric(1) default 0
      constraint fornecedor_sujeito_retencao_iva_ck check (sujeito_retencao_iva in (0, 1)),
  add column if not exists sujeito_prazo_fixo_vecto numeric(1) default 0
      constraint fornecedor_sujeito_prazo_fixo_vecto_ck check (sujeito_prazo_fixo_vecto in (0, 1)),
  add column if not exists previdencia_sobre_receita_bru numeric(1) default 0
      constraint fornecedor_previdencia_receita_bru_ck check (previdencia_sobre_receita_bru in (0, 1)),
  add column if not exists forma_lancamento varchar(1)
      constraint fornecedor_forma_lancamento_ck check (forma_lancamento in ('D', 'B', 'P')),
  add column if not exists sif varchar(6),
  add column if not exists liminar_excluir_icms_base_pis numeric(1) default 0
      constraint fornecedor_liminar_icms_pis_ck check (liminar_excluir_icms_base_pis in (0, 1)),
  add column if not exists tipo_chave varchar(2)
      constraint fornecedor_tipo_chave_ck check (tipo_chave in ('01', '02', '03', '04')),
  add column if not exists chave_pix varchar(77),
  add column if not exists forma_calculo_difal varchar(1) default 'U'
      constraint fornecedor_forma_calculo_difal_ck check (forma_calculo_difal in ('U', 'D')),
  add column if not exists orgao_sanitario varchar(10),
  add column if not exists forma_recepcao_prod_mat varchar(1)
      constraint fornecedor_forma_recepcao_ck check (forma_recepcao_prod_mat in ('0', '1', '2', '3', '4')),
  add column if not exists natureza_estabelecimento numeric(1) default 0
      constraint fornecedor_natureza_estabelecimento_ck check (natureza_estabelecimento between 0 and 4),
  add column if not exists id_layout_arquivo_exp_rec numeric(6)
      constraint fornecedor_layout_arquivo_fk references kavra_ven.layout_arquivo_exp_rec,
  add column if not exists id_layout_etiqueta_terceiros numeric(6)
      constraint fornecedor_layout_etiqueta_fk references kavra_ven.layout_etiqueta_terceiros;

-- v_fornecedor is f.*: made again so that it carries the new columns.
drop view kavra_mat.v_fornecedor;
create view kavra_mat.v_fornecedor as
  select f.*, e.codigo_entidade, e.ativa
    from kavra_mat.fornecedor f
    join kavra_ven.entidade e on e.id_entidade = f.id_entidade;

-- The supplier account a new supplier record starts with.
alter table kavra.config_kavra
  add column if not exists conta_contabil_default_fornec numeric(10),
  add column if not exists utiliza_folha_pagamento numeric(1) default 0;

-- The accounting side. A company's chart may be shared by its branches:
-- FILIAL lists each branch (codigo_empresa_filial) under the company whose
-- chart and accounting parameters it uses (codigo_empresa).
create table if not exists kavra_fis.filial (
  codigo_empresa         numeric(6) not null constraint filial_empresa_fk references kavra_fis.empresa,
  codigo_empresa_filial  numeric(6) not null constraint filial_empresa_filial_fk references kavra_fis.empresa,
  constraint filial_pk primary key (codigo_empresa, codigo_empresa_filial)
);

-- Whether a company creates an analytic account for each supplier, and under
-- which kind of synthetic account.
create table if not exists kavra_fis.parametros (
  codigo_empresa                 numeric(6) primary key constraint parametros_empresa_fk references kavra_fis.empresa,
  criar_conta_analit_fornecedor  numeric(1) default 0 not null
                                 constraint parametros_criar_conta_analit_ck check (criar_conta_analit_fornecedor in (0, 1)),
  utiliza_contas_analiticas      numeric(1) default 0 not null
                                 constraint parametros_utiliza_analiticas_ck check (utiliza_contas_analiticas in (0, 1)),
  tipo_classificacao_fornec      varchar(1)
                                 constraint parametros_tipo_classificacao_ck
                                 check (tipo_classificacao_fornec in ('D', 'R', 'C', 'A', 'P'))
);

-- The accounts suppliers may be posted to. codigo_fornecedor marks an
-- analytic account made for one supplier; the shared ones have none.
create table kavra_fis.conta_contabil_fornecedor (
  codigo_conta_contabil  numeric(10) primary key
                         constraint conta_contabil_fornecedor_conta_fk references kavra_fis.conta_contabil,
  codigo_fornecedor      numeric(10)
                         constraint conta_contabil_fornecedor_fornecedor_fk references kavra_mat.fornecedor
);
create index conta_contabil_fornecedor_fornecedor on kavra_fis.conta_contabil_fornecedor (codigo_fornecedor);

-- Lets a row name an account together with its company (accounts per company).
alter table kavra_fis.conta_contabil
  add constraint conta_contabil_empresa_uk unique (codigo_empresa, codigo_conta_contabil);

-- The supplier's account per company: the account must be of that company.
create sequence kavra_fis.sq_parametro_fornecedor start with 1000;

create table kavra_fis.parametro_fornecedor (
  id_parametro_fornecedor  numeric(12) primary key,
  codigo_fornecedor        numeric(10) not null
                           constraint parametro_fornecedor_fornecedor_fk references kavra_mat.fornecedor,
  codigo_empresa           numeric(6) not null
                           constraint parametro_fornecedor_empresa_fk references kavra_fis.empresa,
  codigo_conta_contabil    numeric(10) not null,
  constraint parametro_fornecedor_conta_fk foreign key (codigo_empresa, codigo_conta_contabil)
    references kavra_fis.conta_contabil (codigo_empresa, codigo_conta_contabil),
  constraint parametro_fornecedor_uk unique (codigo_fornecedor, codigo_empresa)
);

-- Families and groups a supplier delivers.
create table kavra_mat.grupo_fornecedor (
  codigo_fornecedor  numeric(10) not null
                     constraint grupo_fornecedor_fornecedor_fk references kavra_mat.fornecedor,
  codigo_familia     numeric(6) not null,
  codigo_grupo       numeric(6) not null,
  constraint mat0148_0005 primary key (codigo_fornecedor, codigo_familia, codigo_grupo),
  constraint grupo_fornecedor_grupo_fk foreign key (codigo_familia, codigo_grupo) references kavra_mat.grupo
);

-- The materials a supplier delivers (the table is purchasing's, made in 101).
alter table kavra_mat.material_fornecedor
  add column if not exists descricao varchar(40),
  add column if not exists categoria varchar(60),
  add column if not exists subcategoria varchar(60),
  add column if not exists grupo varchar(60),
  add column if not exists subgrupo varchar(60),
  add constraint material_fornecedor_fornecedor_fk foreign key (codigo_fornecedor) references kavra_mat.fornecedor,
  add constraint material_fornecedor_material_fk foreign key (codigo_material) references kavra_mat.material;
create index material_fornecedor_material on kavra_mat.material_fornecedor (codigo_material);

-- Every column of the table, the material's family, group, name and unit.
create view kavra_mat.v_material_fornecedor as
  select mf.*,
         m.codigo_familia         as codigo_familia_material,
         m.codigo_grupo           as codigo_grupo_material,
         m.nome,
         m.codigo_unidade_medida  as unidade_medida_material
    from kavra_mat.material_fornecedor mf
    join kavra_mat.material m on m.codigo_material = mf.codigo_material;

-- The account a supplier's entries of a category are posted to.
create table if not exists kavra_mat.categoria_nota_entrada (
  sequencial_categoria_entrada  numeric(6) primary key,
  descricao                     varchar(60) not null,
  ativa                         numeric(1) default 1 not null
                                constraint categoria_nota_entrada_ativa_ck check (ativa in (0, 1))
);

create sequence kavra_mat.sq_conta_categoria start with 1000;

create table kavra_mat.conta_categoria (
  sequencial_conta_categoria    numeric(12) primary key,
  sequencial_categoria_entrada  numeric(6) not null
                                constraint conta_categoria_categoria_fk references kavra_mat.categoria_nota_entrada,
  codigo_fornecedor             numeric(10) not null
                                constraint conta_categoria_fornecedor_fk references kavra_mat.fornecedor,
  codigo_conta_contabil         numeric(10) not null
                                constraint conta_categoria_conta_fk references kavra_fis.conta_contabil,
  id_historico                  numeric(10) constraint conta_categoria_historico_fk references kavra_fis.historico,
  codigo_empresa                numeric(6) constraint conta_categoria_empresa_fk references kavra_fis.empresa,
  constraint mat0135_0001 unique (codigo_fornecedor, sequencial_categoria_entrada, codigo_conta_contabil)
);

-- Purchase blocks: the button inserts reason, type and supplier only.
create sequence kavra_mat.sq_historico_bloqueio_fornecedor start with 1000;

create table kavra_mat.historico_bloqueio_fornecedor (
  sequencial_historico_bloqueio  numeric(12) primary key
                                 default nextval('kavra_mat.sq_historico_bloqueio_fornecedor'),
  data                           timestamp(0) default kavra.sysdate() not null,
  motivo                         varchar(200),
  tipo                           varchar(1) not null
                                 constraint historico_bloqueio_fornecedor_tipo_ck check (tipo in ('B', 'D')),
  codigo_fornecedor              numeric(10) not null
                                 constraint historico_bloqueio_fornecedor_fk references kavra_mat.fornecedor,
  usuario                        varchar(128) default session_user not null
);
create index historico_bloqueio_fornecedor_fornecedor
  on kavra_mat.historico_bloqueio_fornecedor (codigo_fornecedor, sequencial_historico_bloqueio);

-- Occurrences: the module writes the text; who read it and when is written
-- elsewhere.
create sequence kavra_mat.sq_ocorrencia_fornecedor start with 1000;

create table kavra_mat.ocorrencia_fornecedor (
  id_ocorrencia_fornecedor  numeric(12) primary key,
  codigo_fornecedor         numeric(10) not null
                            constraint ocorrencia_fornecedor_fk references kavra_mat.fornecedor,
  usuario                   varchar(128),
  data_criacao              timestamp(0),
  usuario_leitura           varchar(128),
  data_leitura              timestamp(0),
  historico                 text
);
create index ocorrencia_fornecedor_fornecedor on kavra_mat.ocorrencia_fornecedor (codigo_fornecedor);

-- The supplier's warehouses (farm suppliers' silos).
create sequence kavra_mat.sq_id_armazem start with 1000;

create table kavra_mat.armazem (
  id_armazem                numeric(12) primary key,
  codigo_fornecedor         numeric(10) not null constraint armazem_fornecedor_fk references kavra_mat.fornecedor,
  nome                      varchar(60),
  endereco                  varchar(100),
  bairro                    varchar(60),
  cep                       varchar(9),
  cidade                    varchar(60),
  estado                    varchar(2),
  fone                      varchar(20),
  observacao                varchar(1000),
  capacidade_armazenamento  numeric(15,3),
  unidade_medida            varchar(6)
);
create index armazem_fornecedor on kavra_mat.armazem (codigo_fornecedor);

-- Bank accounts of an entity (suppliers and customers), possibly paid to a
-- favoured third party.
create sequence if not exists kavra_fin.sq_conta_corrente_entidade start with 1000;

create table if not exists kavra_fin.conta_corrente_entidade (
  id_conta_corrente_entidade  numeric(12) primary key,
  codigo_banco                numeric(3) constraint conta_corrente_entidade_banco_fk references kavra_fin.banco,
  id_entidade                 numeric(10) not null
                              constraint conta_corrente_entidade_entidade_fk references kavra_ven.entidade,
  conta                       varchar(20),
  agencia                     varchar(10),
  nome                        varchar(100),
  ativa                       numeric(1) default 1 not null
                              constraint conta_corrente_entidade_ativa_ck check (ativa in (0, 1)),
  digito_conta                varchar(2),
  digito_agencia              varchar(2),
  tipo_conta                  numeric(1) default 1
                              constraint conta_corrente_entidade_tipo_conta_ck check (tipo_conta in (1, 2)),
  cnpj_cpf_favorecido         varchar(20),
  tipo_pessoa_favorecido      varchar(1)
                              constraint conta_corrente_entidade_tipo_pessoa_ck check (tipo_pessoa_favorecido in ('J', 'F', 'E')),
  id_entidade_favorecido      numeric(10)
                              constraint conta_corrente_entidade_favorecido_fk references kavra_ven.entidade,
  beneficiario_terceiro       numeric(1) default 0 not null
                              constraint conta_corrente_entidade_terceiro_ck check (beneficiario_terceiro in (0, 1))
);
create index if not exists conta_corrente_entidade_entidade on kavra_fin.conta_corrente_entidade (id_entidade);
create index if not exists conta_corrente_entidade_favorecido on kavra_fin.conta_corrente_entidade (id_entidade_favorecido);
