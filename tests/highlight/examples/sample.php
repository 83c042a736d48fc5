<?php
/**
 * Order list for the customer area.
 * Shows the open orders of the logged-in customer.
 */
namespace Velmora\Shop;

require_once 'config.php';
include_once __DIR__ . '/lib/db.php';

define('PAGE_SIZE', 25);   // orders per page
# legacy constant, kept for old templates
$currency = "EUR";

interface OrderSource
{
    public function fetch(int $customer, int $page = 0): array;
}

abstract class Repository implements OrderSource
{
    protected static $instances = 0;
    private $db;

    public function __construct($db)
    {
        $this->db = $db;
        self::$instances++;
    }

    public function fetch(int $customer, int $page = 0): array
    {
        $sql = 'SELECT id, total, placed_at
                  FROM orders
                 WHERE customer_id = ? AND status <> \'closed\'
                 ORDER BY placed_at DESC';
        $rows = $this->db->query($sql, [$customer], $page * PAGE_SIZE, PAGE_SIZE);
        return $rows ?? [];
    }
}

final class OrderList extends Repository
{
    public function render($rows, $customer)
    {
        if (empty($rows)) {
            echo "<p>No open orders for $customer.</p>\n";
            return;
        }
        foreach ($rows as $i => $row) {
            $total = number_format($row['total'] * 1.19, 2, ',', '.');
            $class = $i % 2 === 0 ? "even" : "odd";
            print "<tr class=\"$class\"><td>{$row['id']}</td><td>$total $currency</td></tr>
";
        }
        $limit = 0x7FFF + 0b1010 + 0o17 + 1_000 + .5 + 2.5e-3;
        $$class = $limit;
        /* multi-line comment:
           the totals are gross values */
    }
}

try {
    $list = new OrderList(Db::connect());
    $list->render($list->fetch((int)$_GET['customer']), $_GET['customer']);
} catch (\Exception $e) {
    error_log("order list: " . $e->getMessage());
} finally {
    unset($list);
}

#[Deprecated]
function legacy_total($a, $b) { return $a <=> $b; }
?>
<p>Done.</p>
<?= $currency ?>
