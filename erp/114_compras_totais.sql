-- The database keeps each order's total, and an order's quantities and values
-- stay as they were decided.

-- Items plus freight, IPI and additions, less discounts.
create function kavra_mat.total_ordem_compra(p_ano numeric, p_numero numeric, p_frete numeric, p_ipi numeric,
                                             p_acrescimos numeric, p_descontos numeric) returns numeric
  language sql stable set search_path = pg_catalog as
$$
  select coalesce((select sum(i.valor_total) from kavra_mat.item_compra i
                    where i.ano_ordem_compra = p_ano and i.numero_ordem_compra = p_numero), 0)
         + coalesce(p_frete, 0) + coalesce(p_ipi, 0) + coalesce(p_acrescimos, 0) - coalesce(p_descontos, 0)
$$;

create function kavra_mat.ordem_compra_total() returns trigger
  language plpgsql set search_path = pg_catalog as
$$
begin
  new.valor_total := kavra_mat.total_ordem_compra(new.ano_ordem_compra, new.numero_ordem_compra, new.frete, new.ipi,
                                                  new.valor_acrescimos, new.valor_descontos);
  return new;
end
$$;
create trigger ordem_compra_total before insert or update on kavra_mat.ordem_compra
  for each row execute function kavra_mat.ordem_compra_total();

-- Waits for the order (an approval holds it only for its own short
-- statement) and refuses when it is decided.
create function kavra_mat.trava_ordem_nao_decidida(p_ano numeric, p_numero numeric) returns void
  language plpgsql set search_path = pg_catalog as
$$
declare
  v_aprovado kavra_mat.ordem_compra.aprovado%type;
begin
  select o.aprovado into v_aprovado
    from kavra_mat.ordem_compra o
   where o.ano_ordem_compra = p_ano and o.numero_ordem_compra = p_numero
     for update;
  if v_aprovado is not null then
    raise exception using message = format(
      'ORA-20120: A ordem de compra %s já foi %s: as quantidades e os valores dos seus itens não podem mais ser alterados.',
      kavra_mat.texto_ordem(p_ano, p_numero), case v_aprovado when 'S' then 'aprovada' else 'reprovada' end);
  end if;
end
$$;

-- Item decisions (aprovado, usuario) pass; anything that changes what was
-- ordered needs an undecided order.
create function kavra_mat.item_compra_ordem_aberta() returns trigger
  language plpgsql security definer set search_path = pg_catalog, pg_temp as
$$
begin
  if tg_op = 'UPDATE'
     and (new.ano_ordem_compra, new.numero_ordem_compra, new.codigo_material, new.quantidade, new.valor_unitario, new.valor_total)
         is not distinct from
         (old.ano_ordem_compra, old.numero_ordem_compra, old.codigo_material, old.quantidade, old.valor_unitario, old.valor_total) then
    return new;
  end if;
  if tg_op <> 'INSERT' then
    perform kavra_mat.trava_ordem_nao_decidida(old.ano_ordem_compra, old.numero_ordem_compra);
  end if;
  if tg_op = 'DELETE' then
    return old;
  end if;
  if tg_op = 'INSERT' or (new.ano_ordem_compra, new.numero_ordem_compra) <> (old.ano_ordem_compra, old.numero_ordem_compra) then
    perform kavra_mat.trava_ordem_nao_decidida(new.ano_ordem_compra, new.numero_ordem_compra);
  end if;
  return new;
end
$$;
create trigger item_compra_ordem_aberta before insert or update or delete on kavra_mat.item_compra
  for each row execute function kavra_mat.item_compra_ordem_aberta();

-- The order's own trigger recomputes its total on the update.
create function kavra_mat.item_compra_total() returns trigger
  language plpgsql security definer set search_path = pg_catalog, pg_temp as
$$
begin
  if tg_op = 'UPDATE'
     and (new.ano_ordem_compra, new.numero_ordem_compra, new.valor_total)
         is not distinct from (old.ano_ordem_compra, old.numero_ordem_compra, old.valor_total) then
    return null;
  end if;
  update kavra_mat.ordem_compra o set valor_total = null
   where (o.ano_ordem_compra, o.numero_ordem_compra) in ((old.ano_ordem_compra, old.numero_ordem_compra),
                                                         (new.ano_ordem_compra, new.numero_ordem_compra));
  return null;
end
$$;
create trigger item_compra_total after insert or update or delete on kavra_mat.item_compra
  for each row execute function kavra_mat.item_compra_total();
