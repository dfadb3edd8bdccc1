-- A launch whose synced documents are long, and the house after it, where the services that read them start.
launch()
wait(5)
tap_when_ready("KitchenButton", 20)
wait(2)
quit()
