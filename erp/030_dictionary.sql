-- Session language settings and the dictionary objects the module reads.

create function kavra.set_nls_parameters() returns void
  language plpgsql as
$$
begin
  perform set_config('datestyle', 'ISO, DMY', false);
end
$$;

create view kavra.all_users as
  select rolname::varchar(128) as username,
         oid::integer          as user_id,
         null::date            as created
    from pg_catalog.pg_roles
   where rolcanlogin;

-- Users and roles with Oracle's column names.
create view sys."user$" as
  select oid::integer as "user#", rolname::varchar(128) as name,
         case when rolcanlogin then 1 else 0 end as "type#"
    from pg_catalog.pg_roles;

-- Direct grants only: a role reached through another role has no row.
create view sys."sysauth$" as
  select member::integer as "grantee#", roleid::integer as "privilege#"
    from pg_catalog.pg_auth_members;
