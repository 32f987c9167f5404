-- A large registry for the benchmarks: kavra.bench_entidades entities (set it
-- first, e.g. "set kavra.bench_entidades = 1000000") added to a copy of the
-- ERP database, as the database administrator. Not part of the demo.
--
-- Names are made of common words and of a syllable word with 3,375 values, so
-- a "contains" search for one syllable word matches about one entity in
-- 3,375. About 60 % are customers, 30 % suppliers, a few carry the other
-- roles, one in ten has no role and one in twenty is inactive.
--
-- The trigram and other secondary indexes are dropped while the rows go in and
-- made again from their own definitions afterwards; triggers (the change log
-- and the foreign keys' checks) are off while loading, which is safe because
-- every row refers to rows loaded with it.

set maintenance_work_mem = '256MB';

create temp table bench_indices as
  select i.indexrelid::regclass::text as nome, pg_get_indexdef(i.indexrelid) as definicao
    from pg_index i
   where i.indrelid = 'kavra_ven.entidade'::regclass
     and not exists (select 1 from pg_constraint c where c.conindid = i.indexrelid);

do $$
declare
  r record;
begin
  for r in select nome from bench_indices loop
    execute 'drop index ' || r.nome;
  end loop;
end
$$;

set session_replication_role = replica;

create temp table bench_palavras as
  select array['AGRO', 'COMERCIAL', 'TRANSPORTES', 'SEMENTES', 'ADUBOS', 'CEREAIS', 'PECUARIA', 'FAZENDA',
               'DISTRIBUIDORA', 'INDUSTRIA', 'COOPERATIVA', 'RACOES', 'MAQUINAS', 'IMPLEMENTOS', 'LATICINIOS'] as ramos,
         array['SILVA', 'SANTOS', 'OLIVEIRA', 'SOUZA', 'RODRIGUES', 'FERREIRA', 'ALVES', 'PEREIRA', 'LIMA',
               'GOMES', 'COSTA', 'RIBEIRO', 'MARTINS', 'CARVALHO', 'ALMEIDA', 'LOPES', 'SOARES', 'FERNANDES',
               'VIEIRA', 'BARBOSA'] as sobrenomes,
         array['JOSE', 'MARIA', 'ANTONIO', 'ANA', 'JOAO', 'FRANCISCA', 'CARLOS', 'ANTONIA', 'PAULO', 'ADRIANA',
               'PEDRO', 'JULIANA', 'LUCAS', 'MARCIA', 'LUIZ', 'FERNANDA', 'MARCOS', 'PATRICIA', 'LUIS', 'ALINE'] as nomes,
         array['LTDA', 'S.A.', 'EIRELI', 'ME'] as sufixos,
         array['BA', 'CE', 'DI', 'FO', 'GU', 'LA', 'ME', 'NI', 'PO', 'RU', 'SA', 'TE', 'VI', 'XO', 'ZU'] as silabas,
         array['MARINGA', 'LONDRINA', 'CAMPO GRANDE', 'SORRISO', 'CASCAVEL', 'TOLEDO', 'DOURADOS'] as cidades,
         array['87020-025', '86010-010', '79002-000', '78890-000', '85801-000', '85900-000', '79800-000'] as ceps,
         array['PR', 'PR', 'MS', 'MT', 'PR', 'PR', 'MS'] as ufs;

insert into kavra_ven.entidade
  (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, rg_inscricao, numero_rg, nome, fantasia, cep, endereco,
   numero, bairro, cidade, uf, id_pais, e_mail, fone, aprovacao, data_nascimento, data_cadastro, usuario, ativa,
   observacao, codigo_antigo)
select 2000000 + g, 2000000 + g, x.tipo,
       case x.tipo when 'J' then lpad(g::text, 12, '0') || '00' else lpad(g::text, 9, '0') || '00' end,
       'ISENTO',
       case x.tipo when 'F' then lpad((g * 7)::text, 9, '0') end,
       x.nome,
       case x.tipo when 'J' then x.palavra || ' ' || p.ramos[1 + (g * 11) % 15] end,
       p.ceps[1 + g % 7],
       'RUA ' || p.sobrenomes[1 + (g * 13) % 20] || ' ' || p.nomes[1 + (g * 17) % 20],
       (1 + g % 3000)::text,
       'CENTRO',
       p.cidades[1 + g % 7],
       p.ufs[1 + g % 7],
       1,
       lower(x.palavra) || g || '@exemplo.com.br',
       '44' || lpad((30000000 + g % 9999999)::text, 8, '0'),
       'S',
       case x.tipo when 'F' then date '1950-01-01' + (g * 37) % 18000 end,
       date '2000-01-01' + (g * 3) % 9000,
       'CADASTRO',
       case when g % 20 = 0 then 0 else 1 end,
       case when g % 10 = 0 then 'CLIENTE DESDE ' || (2000 + g % 25) end,
       case when g % 4 = 0 then g end
  from generate_series(1, current_setting('kavra.bench_entidades')::integer) g
  cross join bench_palavras p
  cross join lateral (
    select case when g % 50 = 0 then 'E' when g % 10 < 3 then 'F' else 'J' end as tipo,
           p.silabas[1 + g % 15] || p.silabas[1 + (g / 15) % 15] || p.silabas[1 + (g / 225) % 15] as palavra) w
  cross join lateral (
    select w.tipo,
           w.palavra,
           case w.tipo
             when 'F' then p.nomes[1 + (g * 7) % 20] || ' ' || w.palavra || ' ' || p.sobrenomes[1 + (g * 3) % 20]
             else p.ramos[1 + (g * 5) % 15] || ' ' || w.palavra || ' ' || p.sobrenomes[1 + (g * 3) % 20] || ' '
                  || p.sufixos[1 + (g / 7) % 4]
           end as nome) x;

-- Roles by the entity's number: codes 1 customer, 3 supplier, 4 carrier,
-- 7 employee, 2 sales agent, 5 rancher; none for one in ten.
insert into kavra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
select 20000000 + g * 10 + t.codigo_tipo_entidade, 2000000 + g, t.id_tipo_entidade
  from generate_series(1, current_setting('kavra.bench_entidades')::integer) g
  join kavra_ven.tipo_entidade t
    on (t.codigo_tipo_entidade = 1 and g % 10 between 1 and 6)
    or (t.codigo_tipo_entidade = 3 and g % 10 between 5 and 7)
    or (t.codigo_tipo_entidade = 4 and g % 10 = 8 and g % 7 = 0)
    or (t.codigo_tipo_entidade = 7 and g % 10 = 9)
    or (t.codigo_tipo_entidade = 2 and g % 10 = 8 and g % 7 = 1)
    or (t.codigo_tipo_entidade = 5 and g % 10 = 8 and g % 7 = 2);

insert into kavra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome, situacao)
select e.id_entidade, e.id_entidade, 1, 'PR', e.nome, 'A'
  from kavra_ven.entidade e
 where e.id_entidade > 2000000 and e.id_entidade % 10 = 9;

set session_replication_role = origin;

do $$
declare
  r record;
begin
  for r in select definicao from bench_indices loop
    execute r.definicao;
  end loop;
end
$$;

select setval('kavra_ven.sq_entidade', (select max(id_entidade)::bigint + 1 from kavra_ven.entidade));
select setval('kavra_ven.sq_relacionamento_entidade',
              (select max(id_relacionamento_entidade)::bigint + 1 from kavra_ven.relacionamento_entidade));

analyze kavra_ven.entidade;
analyze kavra_ven.relacionamento_entidade;
analyze kavra_rh.funcionario;
drop table bench_indices, bench_palavras;
