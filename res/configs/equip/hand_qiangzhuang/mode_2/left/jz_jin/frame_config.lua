local root = {
	plistName = "xianxi/jz_jin_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_left_2_01.png",
			posX = 40.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_02.png",
			posX = 40.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_03.png",
			posX = 40.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_04.png",
			posX = 31.69,
			posY = -35.10,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_05.png",
			posX = 23.38,
			posY = -41.20,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_06.png",
			posX = 15.07,
			posY = -47.30,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_07.png",
			posX = 6.76,
			posY = -53.40,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_08.png",
			posX = 40.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root