-- The registry of business partners: one entity per firm, person or foreign
-- party, its role types and the rows that give it a role, the users' rights
-- per role, and its e-mails and phones.
--
-- Every table that refers to an entity has a foreign key to it without
-- cascade: deleting an entity that anything refers to is refused (SQLSTATE
-- 23503), which the browser reports as such.

create extension if not exists pg_trgm with schema public;

-- Roles: what relationship rows store is id_tipo_entidade; screens look a
-- role up by codigo_tipo_entidade (1 customer ... 10 third party).
create table kavra_ven.tipo_entidade (
  id_tipo_entidade      numeric(6) primary key,
  codigo_tipo_entidade  numeric(4) not null constraint tipo_entidade_codigo_uk unique,
  descricao             varchar(60) not null,
  ativado               numeric(1) default 1 not null
                        constraint tipo_entidade_ativado_ck check (ativado in (0, 1))
);

create sequence kavra_ven.sq_entidade start with 100000;

create table kavra_ven.entidade (
  id_entidade                   numeric(10) primary key,
  codigo_entidade               numeric(10) not null constraint entidade_codigo_uk unique,
  id_setup_tipo_cadastro        numeric(10),
  tipo_entidade                 varchar(1) not null
                                constraint entidade_tipo_ck check (tipo_entidade in ('J', 'F', 'E')),
  -- A named check, not NOT NULL: the detail recognises the refusal by this name.
  cpf_cnpj                      varchar(20) constraint ven0580_0009 check (cpf_cnpj is not null),
  documento_temporario          numeric(1) default 0,
  rg_inscricao                  varchar(20),
  inscricao_municipal           varchar(20),
  numero_rg                     varchar(20),
  nome                          varchar(100),
  fantasia                      varchar(100),
  cep                           varchar(9),
  endereco                      varchar(100),
  numero                        varchar(10),
  complemento_endereco          varchar(60),
  bairro                        varchar(60),
  cidade                        varchar(60),
  uf                            varchar(2),
  id_pais                       numeric(6) constraint entidade_pais_fk references kavra_fis.pais,
  e_mail                        varchar(100),
  caixa_postal                  varchar(10),
  fone                          varchar(20),
  fax                           varchar(20),
  celular                       varchar(20),
  contato                       varchar(150),
  observacao                    varchar(500),
  codigo_antigo                 numeric(10),
  aprovacao                     varchar(1),
  data_validade                 date,
  ierg                          varchar(20),
  comissao                      numeric(5,2),
  senha_email_remetente         varchar(100),
  data_nascimento               date,
  data_cadastro                 date,
  usuario                       varchar(128),
  regime_especial               numeric(1) default 0,
  simples_nacional              numeric(1) default 0,
  nao_contribuinte_icms         numeric(1) default 0,
  parte_relacionada             numeric(1) default 0,
  codigo_cnae                   varchar(10),
  ativa                         numeric(1) default 1 not null
                                constraint entidade_ativa_ck check (ativa in (0, 1)),
  data_bloqueio_desbloqueio     timestamp(0),
  usuario_bloqueio_desbloqueio  varchar(128)
);

-- The browser's "Contendo", "Iniciado" and "Finalizado" searches (LIKE with
-- wildcards at either end) go through trigram indexes; a number searched as
-- text goes through its text. The document look-ups compare whole values.
create index entidade_nome_trgm on kavra_ven.entidade using gin (nome gin_trgm_ops);
create index entidade_nome_upper_trgm on kavra_ven.entidade using gin (upper(nome) gin_trgm_ops);
create index entidade_fantasia_trgm on kavra_ven.entidade using gin (fantasia gin_trgm_ops);
create index entidade_endereco_trgm on kavra_ven.entidade using gin (endereco gin_trgm_ops);
create index entidade_bairro_trgm on kavra_ven.entidade using gin (bairro gin_trgm_ops);
create index entidade_cidade_trgm on kavra_ven.entidade using gin (cidade gin_trgm_ops);
create index entidade_e_mail_trgm on kavra_ven.entidade using gin (e_mail gin_trgm_ops);
create index entidade_cpf_cnpj_trgm on kavra_ven.entidade using gin (cpf_cnpj gin_trgm_ops);
create index entidade_rg_inscricao_trgm on kavra_ven.entidade using gin (rg_inscricao gin_trgm_ops);
create index entidade_numero_rg_trgm on kavra_ven.entidade using gin (numero_rg gin_trgm_ops);
create index entidade_observacao_trgm on kavra_ven.entidade using gin (observacao gin_trgm_ops);
create index entidade_codigo_trgm on kavra_ven.entidade using gin ((codigo_entidade::text) gin_trgm_ops);
create index entidade_cpf_cnpj on kavra_ven.entidade (cpf_cnpj);
create index entidade_inativas on kavra_ven.entidade (id_entidade) where ativa = 0;

-- The keys each registry table logs: 074_papeis.sql.
create trigger entidade_log after insert or update or delete on kavra_ven.entidade
  for each row execute function kavra.registra_log('codigo_entidade');

-- One row per entity and role.
create sequence kavra_ven.sq_relacionamento_entidade start with 100000;

create table kavra_ven.relacionamento_entidade (
  id_relacionamento_entidade  numeric(10) primary key,
  id_entidade                 numeric(10) not null
                              constraint relacionamento_entidade_fk references kavra_ven.entidade,
  id_tipo_entidade            numeric(6) not null
                              constraint relacionamento_tipo_fk references kavra_ven.tipo_entidade,
  constraint relacionamento_entidade_uk unique (id_entidade, id_tipo_entidade)
);

-- Which roles a user may register, approve or fully maintain.
create sequence kavra_ven.sq_setup_entidade start with 100;

create table kavra_ven.setup_entidade (
  id_setup_entidade  numeric(10) primary key,
  username           varchar(128) not null
);
create index setup_entidade_username on kavra_ven.setup_entidade (upper(username));

create table kavra_ven.item_setup_entidade (
  id_setup_entidade    numeric(10) not null
                       constraint item_setup_entidade_fk references kavra_ven.setup_entidade,
  id_tipo_entidade     numeric(6) not null
                       constraint item_setup_tipo_fk references kavra_ven.tipo_entidade,
  permissao_cadastro   numeric(1) default 0 not null,
  permissao_aprovacao  numeric(1) default 0 not null,
  permissao_full       numeric(1) default 0 not null,
  altera_cpf_cnpj      numeric(1) default 0 not null,
  primary key (id_setup_entidade, id_tipo_entidade)
);

-- E-mails by type; 'FA' is the billing address.
create sequence kavra_ven.sq_entidade_email start with 100000;

create table kavra_ven.entidade_email (
  id_entidade_email  numeric(10) primary key,
  id_entidade        numeric(10) not null constraint entidade_email_fk references kavra_ven.entidade,
  tipo_mail          varchar(2),
  email              varchar(200)
);
create index entidade_email_entidade on kavra_ven.entidade_email (id_entidade);

create view kavra_ven.v_tipo_email as
  select codigo::varchar(2), descricao::varchar(30)
    from (values ('FA', 'Faturamento'), ('CO', 'Comercial'), ('FI', 'Financeiro'),
                 ('CB', 'Cobrança'), ('NF', 'Nota Fiscal Eletrônica'), ('OU', 'Outros')) t (codigo, descricao);

-- Phones: PR Principal, CO Comercial, RS Residencial, CE Celular, OU Outros,
-- RC Recado, FX Fax.
create sequence kavra_ven.sq_telefone_entidade start with 100000;

create table kavra_ven.telefone_entidade (
  id_telefone_entidade  numeric(10) primary key,
  id_entidade           numeric(10) not null constraint telefone_entidade_fk references kavra_ven.entidade,
  tipo_telefone         varchar(2) not null
                        constraint telefone_entidade_tipo_ck
                        check (tipo_telefone in ('PR', 'CO', 'RS', 'CE', 'OU', 'RC', 'FX')),
  ddi                   numeric(4),
  ddd                   numeric(4),
  numero_telefone       numeric(12)
);
create index telefone_entidade_entidade on kavra_ven.telefone_entidade (id_entidade);
