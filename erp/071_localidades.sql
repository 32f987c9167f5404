-- Countries, cities and postal codes that the registry's addresses refer to.
--
-- cep.codigo_cidade holds the city's id_cidade. A city's codigo is its own
-- number and need not equal id_cidade: statements join on id_cidade.

create sequence kavra_fis.sq_pais start with 1000;

create table kavra_fis.pais (
  id_pais      numeric(6) primary key,
  codigo_pais  numeric(6) not null constraint pais_codigo_uk unique,  -- 55 Brazil, 5860 Paraguay
  descricao    varchar(60) not null
);

-- The postal-code look-up writes these two tables as well: created only when missing.
create sequence if not exists kavra_fin.sq_cidade start with 10000;

create table if not exists kavra_fin.cidade (
  id_cidade              numeric(10) primary key,
  codigo                 numeric(10),
  descricao              varchar(60) not null,
  uf                     varchar(2) not null,
  codigo_municipio_ibge  numeric(7)
);
create index if not exists cidade_descricao on kavra_fin.cidade (descricao);

-- Stored as "00000-000".
create table if not exists kavra_fin.cep (
  cep            varchar(9) primary key,
  logradouro     varchar(100),
  codigo_cidade  numeric(10) constraint cep_cidade_fk references kavra_fin.cidade (id_cidade),
  bairro         varchar(60)
);
create index if not exists cep_codigo_cidade on kavra_fin.cep (codigo_cidade);
