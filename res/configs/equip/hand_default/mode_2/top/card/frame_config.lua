local root = {
	endX = 75.00,
	endY = -60.00,
	endIdx = 4,
	fallingIdx = 1,
	frames = {
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 70.50,
			posY = -34.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 72.00,
			posY = -43.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 73.50,
			posY = -51.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 75.00,
			posY = -60.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 75.00,
			posY = -60.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 75.00,
			posY = -60.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 75.00,
			posY = -60.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 75.00,
			posY = -60.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root