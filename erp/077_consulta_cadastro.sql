-- What the tax-registry look-up reads: the company's own CNPJ, the gateway of
-- electronic documents per company, the answer cache and the digits helper.

-- The company's CNPJ as the gateway takes it, digits only.
alter table kavra_fis.empresa add column cgc varchar(14);
update kavra_fis.empresa set cgc = regexp_replace(cnpj, '[^0-9]', '', 'g');

-- The gateway of each company: address (with or without its scheme), port,
-- document group and the gateway's own user and password.
create table kavra_nfe.parametros (
  codigo_empresa  numeric(6) primary key constraint parametros_empresa_fk references kavra_fis.empresa,
  edoc_host       varchar(200),
  edoc_porta      numeric(5),
  edoc_grupo      varchar(60),
  edoc_usuario    varchar(60),
  edoc_senha      varchar(100)
);

-- Registry answers for a day, per document and state. The module names only
-- cnpj, uf and xml when it stores; the row's time is the server clock's.
create table kavra.cache_cadastro (
  cnpj  varchar(20) not null,
  uf    varchar(2),
  xml   varchar(4000),
  data  timestamp(0) not null default kavra.sysdate()
);
create index cache_cadastro_cnpj_uf on kavra.cache_cadastro (cnpj, uf);
create index cache_cadastro_data on kavra.cache_cadastro (data);

-- Only the digits of a text (null stays null).
create function kavra.so_numero(p_texto text) returns text
  language sql immutable as
$$
  select regexp_replace(p_texto, '[^0-9]', '', 'g')
$$;

-- The customer of a CNPJ, whatever its punctuation.
create index cliente_cgc_numero on kavra_fin.cliente (kavra.so_numero(cgc));

-- Demo gateways: addresses that lead nowhere; the password is a demo setting.
insert into kavra_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha) values
  (1, 'https://edoc.vale-verde.invalid', 8443, 'VALEVERDE', 'edoc', :'edoc_demo_password'),
  (2, 'https://edoc.vale-verde.invalid', 8443, 'INSUMOS', 'edoc', :'edoc_demo_password');
