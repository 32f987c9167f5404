-- Units of measure of the materials, each tied to at most one unit of the
-- electronic freight document (CT-e), whose codes the tax authority fixes.

create table kavra_fis.cte_unidade_medida (
  codigo_unidade_medida  varchar(2) primary key,
  descricao              varchar(30) not null
);

insert into kavra_fis.cte_unidade_medida (codigo_unidade_medida, descricao) values
  ('00', 'M3'),
  ('01', 'KG'),
  ('02', 'TON'),
  ('03', 'UNIDADE'),
  ('04', 'LITROS'),
  ('05', 'MMBTU');

create view kavra_fis.v_cte_unidade_medida as
  select codigo_unidade_medida, descricao from kavra_fis.cte_unidade_medida;

create table kavra_mat.unidade_medida (
  codigo_unidade_medida  varchar(6) primary key,   -- the abbreviation, in capitals
  descricao              varchar(60) not null,
  fator                  varchar(1) default 'D' not null
                         constraint unidade_medida_fator_ck check (fator in ('I', 'D')),
  unidade_medida_cte     varchar(2)
                         constraint unidade_medida_cte_fk references kavra_fis.cte_unidade_medida,
  -- One CT-e unit, one unit of measure: the screen checks first, this key
  -- settles two sessions saving at once.
  constraint unidade_medida_cte_uk unique (unidade_medida_cte)
);

-- The units the demo materials are counted in, and a few more; MMBTU (05) is
-- tied to none.
insert into kavra_mat.unidade_medida (codigo_unidade_medida, descricao, fator, unidade_medida_cte) values
  ('UN',  'UNIDADE',     'I', '03'),
  ('KG',  'QUILOGRAMA',  'D', '01'),
  ('TON', 'TONELADA',    'D', '02'),
  ('L',   'LITRO',       'D', '04'),
  ('M3',  'METRO CÚBICO', 'D', '00'),
  ('PC',  'PEÇA',        'I', null),
  ('SC',  'SACA 60 KG',  'I', null),
  ('CX',  'CAIXA',       'I', null),
  ('HA',  'HECTARE',     'D', null),
  ('CB',  'CABEÇA',      'I', null);
