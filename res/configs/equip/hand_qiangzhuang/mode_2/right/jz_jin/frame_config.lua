local root = {
	plistName = "xianxi/jz_jin_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_right_2_01.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_02.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_03.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_04.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_05.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_06.png",
			posX = 1.85,
			posY = -23.01,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_07.png",
			posX = 19.70,
			posY = -17.02,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_08.png",
			posX = 37.55,
			posY = -11.03,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_09.png",
			posX = 55.40,
			posY = -5.04,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_right_2_10.png",
			posX = -16.00,
			posY = -29.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root