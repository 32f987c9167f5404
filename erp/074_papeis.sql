-- The role records of an entity, with the columns the entity detail reads,
-- copies its data into and deletes. Each role's own screen widens its table
-- (alter table ... add column); kavra_fin.v_cliente must then be made again.
--
-- Change log: CHAVE_TABELA names the entity whose record changed. A table that
-- carries a code equal to the entity's code by the registry's rules logs that
-- code (customer, supplier, sales agent, carrier); a table without one logs
-- the entity's id:
--   KAVRA_VEN.ENTIDADE       codigo_entidade
--   KAVRA_FIN.CLIENTE        codigo_cliente
--   KAVRA_MAT.FORNECEDOR     codigo_fornecedor
--   KAVRA_FIN.REPRESENTANTE  codigo_representante
--   KAVRA_VEN.TRANSPORTADORA sequencial_transportadora
--   KAVRA_RH.FUNCIONARIO, KAVRA_PEC.PECUARISTA, KAVRA_PEC.ASSESSOR_PECUARIO,
--   KAVRA_COOP.COOPERADO     id_entidade

-- Customer (code 1): codigo_cliente equals the entity's code.
create table kavra_fin.cliente (
  codigo_cliente      numeric(10) primary key,
  id_entidade         numeric(10) not null constraint cliente_entidade_fk references kavra_ven.entidade
                      constraint cliente_entidade_uk unique,
  razao_social        varchar(100),
  nome_fantazia       varchar(100),
  origem              varchar(1) default 'C',
  tipo_troca          varchar(2),
  tipo_pessoa         varchar(1),
  cgc                 varchar(20),
  inscricao_estadual  varchar(20),
  cep                 varchar(9),
  endereco            varchar(100),
  numero              varchar(10),
  bairro              varchar(60),
  cidade              varchar(60),
  uf                  varchar(2),
  caixa_postal        varchar(10),
  e_mail              varchar(100),
  fone                varchar(20),
  fax                 varchar(20),
  codigo_cidade       numeric(10) constraint cliente_cidade_fk references kavra_fin.cidade (id_cidade),
  data_cadastro       date
);
create index cliente_endereco on kavra_fin.cliente (cep, endereco, numero);

create view kavra_fin.v_cliente as
  select c.* from kavra_fin.cliente c;

create trigger cliente_log after insert or update or delete on kavra_fin.cliente
  for each row execute function kavra.registra_log('codigo_cliente');

-- Supplier (code 3): codigo_fornecedor equals the entity's code; a supplier
-- of the purchasing records may have no entity.
create sequence kavra_mat.sq_codigo_fornecedor start with 100000;

create table kavra_mat.fornecedor (
  codigo_fornecedor   numeric(10) primary key,
  id_entidade         numeric(10) constraint fornecedor_entidade_fk references kavra_ven.entidade
                      constraint fornecedor_entidade_uk unique,
  razao_social        varchar(100),
  nome_fantasia       varchar(100),
  nome_vendedor       varchar(60),
  tipo_pessoa         varchar(1),
  cgc                 varchar(20),
  inscricao_estadual  varchar(20),
  cep                 varchar(9),
  endereco            varchar(100),
  numero              varchar(10),
  bairro              varchar(60),
  cidade              varchar(60),
  uf                  varchar(2),
  caixa_postal        varchar(10),
  e_mail              varchar(100),
  fone                varchar(20),
  fax                 varchar(20)
);

create trigger fornecedor_log after insert or update or delete on kavra_mat.fornecedor
  for each row execute function kavra.registra_log('codigo_fornecedor');

-- Employee (code 7, TIPO 'PR') and third party (code 10, TIPO 'TR'): one
-- record per company and admission; USERNAME ties a login to its rights. A
-- new record's code is the entity's id, or the next value of sq_entidade.
create table kavra_rh.funcionario (
  codigo_funcionario              numeric(10) primary key,
  id_entidade                     numeric(10) not null constraint funcionario_entidade_fk references kavra_ven.entidade,
  codigo_empresa                  numeric(6) constraint funcionario_empresa_fk references kavra_fis.empresa,
  tipo                            varchar(2) default 'PR' not null
                                  constraint funcionario_tipo_ck check (tipo in ('PR', 'TR')),
  username                        varchar(128),
  nome                            varchar(100),
  data_nascimento                 date,
  data_demissao                   date,
  situacao                        varchar(1) default 'A'
                                  constraint funcionario_situacao_ck check (situacao in ('A', 'D')),
  nome_mae                        varchar(100),
  numero_pis                      varchar(20),
  permite_efetivar_pre_cad_entid  numeric(1) default 0,
  permite_incluir_agente          numeric(1) default 0,
  permite_bloquear_entidade       numeric(1) default 0,
  permite_desbloquear_entidade    numeric(1) default 0,
  permite_cliente_dev_romaneio    numeric(1) default 0
);
create index funcionario_entidade on kavra_rh.funcionario (id_entidade);
create index funcionario_username on kavra_rh.funcionario (username);

create trigger funcionario_log after insert or update or delete on kavra_rh.funcionario
  for each row execute function kavra.registra_log('id_entidade');

-- Sales agent (code 2): codigo_representante equals the entity's code.
create table kavra_fin.representante (
  codigo_representante   numeric(10) primary key,
  id_entidade            numeric(10) not null constraint representante_entidade_fk references kavra_ven.entidade
                         constraint representante_entidade_uk unique,
  tipo_pessoa            varchar(1),
  cgc_cpf                varchar(20),
  inscricao_estadual_rg  varchar(20),
  razao_social           varchar(100),
  nome_fantasia          varchar(100),
  cep                    varchar(9),
  endereco               varchar(100),
  numero                 varchar(10),
  bairro                 varchar(60),
  cidade                 varchar(60),
  uf                     varchar(2),
  caixa_postal           varchar(10),
  e_mail                 varchar(100),
  fone                   varchar(20),
  fax                    varchar(20),
  fone_celular           varchar(20)
);

create trigger representante_log after insert or update or delete on kavra_fin.representante
  for each row execute function kavra.registra_log('codigo_representante');

-- Carrier (code 4): sequencial_transportadora equals the entity's code.
create table kavra_ven.transportadora (
  sequencial_transportadora  numeric(10) primary key,
  id_entidade                numeric(10) not null constraint transportadora_entidade_fk references kavra_ven.entidade
                             constraint transportadora_entidade_uk unique,
  razao_social               varchar(100),
  cgc                        varchar(20),
  inscricao_estadual         varchar(20),
  cep                        varchar(9),
  endereco                   varchar(100),
  numero                     varchar(10),
  bairro                     varchar(60),
  cidade                     varchar(60),
  uf                         varchar(2),
  telefone                   varchar(20),
  fax                        varchar(20)
);

create trigger transportadora_log after insert or update or delete on kavra_ven.transportadora
  for each row execute function kavra.registra_log('sequencial_transportadora');

-- Cattle rancher (code 5).
create sequence kavra_pec.sq_pecuarista start with 100000;

create table kavra_pec.pecuarista (
  id_pecuarista  numeric(10) primary key,
  id_entidade    numeric(10) not null constraint pecuarista_entidade_fk references kavra_ven.entidade,
  cpf_cnpj       varchar(20)
);
create index pecuarista_entidade on kavra_pec.pecuarista (id_entidade);

create trigger pecuarista_log after insert or update or delete on kavra_pec.pecuarista
  for each row execute function kavra.registra_log('id_entidade');

-- Livestock adviser (code 6).
create sequence kavra_pec.sq_assessor_pecuario start with 100000;

create table kavra_pec.assessor_pecuario (
  id_assessor_pecuario  numeric(10) primary key,
  id_entidade           numeric(10) not null constraint assessor_pecuario_entidade_fk references kavra_ven.entidade,
  id_tipo_comissao      numeric(6)
);
create index assessor_pecuario_entidade on kavra_pec.assessor_pecuario (id_entidade);

create trigger assessor_pecuario_log after insert or update or delete on kavra_pec.assessor_pecuario
  for each row execute function kavra.registra_log('id_entidade');

-- Cooperative member (code 9).
create sequence kavra_coop.sq_cooperado start with 100000;

create table kavra_coop.cooperado (
  id_cooperado  numeric(10) primary key,
  id_entidade   numeric(10) not null constraint cooperado_entidade_fk references kavra_ven.entidade
);
create index cooperado_entidade on kavra_coop.cooperado (id_entidade);

create trigger cooperado_log after insert or update or delete on kavra_coop.cooperado
  for each row execute function kavra.registra_log('id_entidade');

-- Vehicle owners, by document (the third-party checks read them).
create sequence kavra_fro.sq_proprietario start with 100000;

create table kavra_fro.proprietario (
  id_proprietario  numeric(10) primary key,
  cnpj_cpf         varchar(20) not null,
  nome             varchar(100)
);
create index proprietario_cnpj_cpf on kavra_fro.proprietario (cnpj_cpf);

-- What the tax-registry query records for a customer: the query itself and,
-- for a firm inactive at the registry, a block.
create sequence kavra_fin.sq_ocorrencia_cliente start with 100000;

create table kavra_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente  numeric(12) primary key,
  codigo_cliente                 numeric(10) not null constraint ocorrencia_cliente_fk references kavra_fin.cliente,
  data                           timestamp(0),
  tipo_consulta                  varchar(1),
  tipo_ocorrencia                numeric(2),
  historico                      text,
  data_criacao                   timestamp(0),
  usuario                        varchar(128),
  nome_arquivo                   varchar(200),
  arquivo                        text
);
create index ocorrencia_cliente_cliente on kavra_fin.ocorrencia_cliente (codigo_cliente);

create sequence kavra_fin.sq_historico_bloqueio_cliente start with 100000;

create table kavra_fin.historico_bloqueio_cliente (
  id_historico_bloqueio  numeric(12) primary key,
  data                   timestamp(0),
  motivo                 varchar(200),
  tipo                   varchar(1) constraint historico_bloqueio_cliente_tipo_ck check (tipo in ('B', 'D')),
  codigo_cliente         numeric(10) not null constraint historico_bloqueio_cliente_fk references kavra_fin.cliente,
  usuario                varchar(128),
  tipo_motivo            numeric(3)
);
create index historico_bloqueio_cliente_cliente on kavra_fin.historico_bloqueio_cliente (codigo_cliente);
