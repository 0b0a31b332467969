local root = {
	plistName = "mao/h_mao_top_2.plist",
	delay = 0.10,
	width = 290.00,
	height = 180.00,
	frames = {
		{
			frameName = "h_mao_top_2_01.png",
			posX = 0.00,
			posY = 32.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_top_2_02.png",
			posX = 0.00,
			posY = 32.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_top_2_03.png",
			posX = 0.00,
			posY = 32.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_top_2_04.png",
			posX = 0.00,
			posY = 32.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_top_2_05.png",
			posX = -6.80,
			posY = 43.90,
			scale = 1.02,
			rotation = 1.70
		},
		{
			frameName = "h_mao_top_2_06.png",
			posX = -13.60,
			posY = 55.80,
			scale = 1.04,
			rotation = 3.40
		},
		{
			frameName = "h_mao_top_2_07.png",
			posX = -20.40,
			posY = 67.70,
			scale = 1.06,
			rotation = 5.10
		},
		{
			frameName = "h_mao_top_2_08.png",
			posX = 0.00,
			posY = 32.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root