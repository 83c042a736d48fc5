/* Order archive for the branch servers.
   Runs nightly after the replication window;
   see the operations handbook, chapter 4. */
use sales
go

if exists (select 1 from sysobjects where name = 'order_archive' and type = 'U')
    drop table order_archive
go

create table order_archive (
    order_id      numeric(12,0) identity,
    customer_id   int           not null,
    placed_at     datetime      default getdate() not null,
    total         money         null,
    discount      decimal(5,2)  default 0.0,
    weight_kg     float         null,
    note          varchar(255)  null,
    flags         varbinary(4)  default 0x0F00,
    constraint pk_order_archive primary key clustered (order_id)
)
lock datarows
go

create index ix_archive_customer on order_archive (customer_id, placed_at desc)
go

-- Moves closed orders older than @days into the archive table.
create procedure archive_orders
    @days      int = 90,
    @dry_run   bit = 0,
    @moved     int output
as
begin
    declare @cutoff datetime, @err int
    select @cutoff = dateadd(dd, -@days, getdate())

    select o.order_id, o.customer_id, o.placed_at, o.total
      into #closed
      from orders o
     where o.status = 'C'
       and o.placed_at < @cutoff
       and o.note not like '%don''t archive%'

    if @dry_run = 1
    begin
        select count(*) as "would move", sum(total) as [total amount] from #closed
        return 0
    end

    begin transaction archive_tran
    insert order_archive (customer_id, placed_at, total, note)
        select customer_id, placed_at, total, 'archived ' + convert(varchar(10), getdate(), 112)
          from #closed
    select @err = @@error, @moved = @@rowcount
    if @err != 0 or @moved < 0
    begin
        rollback transaction archive_tran
        raiserror 20001 'archive_orders: insert failed, nothing was moved'
        return 1
    end

    delete orders from orders o, #closed c where o.order_id = c.order_id
    commit transaction archive_tran
    print 'moved %1! orders', @moved
    return 0
end
go

grant execute on archive_orders to operators
go

/* Report of the last run */ select top 10 *
  from order_archive
 where total >= 1.5e3 and discount between .5 and 10
 order by placed_at desc
go

insert into messages (id, text) values (17, 'Dear customer,
your order has been archived.
Kind regards')
insert into messages (id, text) values (18, N'Grüße aus der Zentrale')
update statistics order_archive
go
