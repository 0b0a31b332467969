local root = {
	endX = 72.00,
	endY = -65.00,
	endIdx = 1,
	fallingIdx = 1,
	frames = {
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 72.00,
			posY = -65.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 72.00,
			posY = -65.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 72.00,
			posY = -65.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root